#include "pages/Links.h"

#include <algorithm>
#include <sstream>

#include "pages/Crayons.h"
#include "pages/Sums.h"

namespace volume {
namespace {

void addRow(Page& page, const std::vector<LinkItem>& items, const std::string& prefix, Rect band,
            Color color) {
    std::vector<Figure> faces;
    faces.reserve(items.size());
    for (const LinkItem& item : items) faces.push_back(item.face);
    const Size face = largest({space(largest(faces)), space({90, 90})});

    const double pitch = band.width / static_cast<double>(items.size());
    Rect cell{band.x, band.y, pitch, band.height};
    for (const LinkItem& item : items) {
        const Figure plate =
            framed(padded(item.face, face), {.fill = lighter(color, 0.85), .stroke = color}, 12);
        page.place(plate.asClip().named(numbered(prefix, item.index)).as(Node::Role::Touchable), cell);
        cell.x += pitch;
    }
}

int valueOf(const LinkQuestion& question, int index) {
    for (const auto& items : question.rows) {
        if (const auto found = std::ranges::find(items, index, &LinkItem::index); found != items.end())
            return found->value;
    }
    return 0;
}

}  // namespace

LinkItem sumItem(int index, const std::string& terms, const std::string& bearer) {
    LinkItem item{.index = index};
    std::string shown;
    int sign = 1;
    std::istringstream words(terms);
    for (std::string term; words >> term;) {
        if (term == "+" || term == "-") {
            sign = term == "+" ? 1 : -1;
        } else {
            item.value += sign * std::stoi(term);
        }
        shown += term == "-" ? "−" : term;
    }
    item.face = bearer.empty() ? Figure(label(shown)) : column({emoji(bearer, 96), label(shown)}, 0);
    return item;
}

LinkItem countedItem(int index, const std::string& terms, const std::string& bearer) {
    LinkItem item = sumItem(index, terms, bearer);
    constexpr double size = 30;
    const int first = std::stoi(terms);
    std::vector<Figure> counters(std::min(first, item.value), disc(size, solid(colour::blue)));
    counters.resize(
        std::max(first, item.value),
        item.value > first
            ? disc(size, solid(colour::orange))
            : crossedOut(disc(size, {.fill = colour::white, .stroke = colour::grey, .width = 2})));
    item.face = column({item.face, grid(counters, 5, {4, 4})}, 0);
    return item;
}

LinkItem pictureItem(int index, const std::string& terms, const std::string& glyph, Arrangement arrangement) {
    LinkItem item = sumItem(index, terms);
    item.face = sumPicture(terms, glyph, glyph, arrangement);
    return item;
}

LinkItem completing(LinkItem item, int total) {
    item.value = total - item.value;
    return item;
}

LinkList addLinkRows(Page& page, const LinkQuestion& question, Rect room) {
    const std::vector<Color> colors{colour::blue, colour::orange, colour::green};
    const auto& rows = question.rows;
    const double height = room.height / static_cast<double>(rows.size());

    LinkList links;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        addRow(page, rows[k], question.prefix,
               {room.x, room.y + height * static_cast<double>(k), room.width, height}, colors.at(k));
        if (k == 0) continue;
        for (const LinkItem& upper : rows[k - 1]) {
            for (const LinkItem& lower : rows[k]) {
                if (upper.value == lower.value) links.emplace_back(upper.index, lower.index);
            }
        }
    }
    return links;
}

Moves linking(const LinkList& links, const std::string& prefix) {
    Moves moves;
    for (const auto& [from, to] : links)
        moves = moves + Moves{tap(numbered(prefix, from)), tap(numbered(prefix, to))};
    return moves;
}

Moves joining(Page& page, const LinkList& links, const std::string& prefix) {
    for (const auto& [from, to] : links)
        page.joined.emplace_back(numbered(prefix, from), numbered(prefix, to));
    return linking(links, prefix);
}

Page linkPage(const LinkQuestion& question) {
    Page page{.sentence = question.sentence};
    LinkList links = addLinkRows(page, question);
    const Moves opening = question.gated ? addGateCrayon(page) : Moves{};
    page.cheers(opening + joining(page, links, question.prefix));

    const auto other = std::ranges::find_if(links, [&](const auto& link) {
        return valueOf(question, link.first) != valueOf(question, links.front().first);
    });
    if (other == links.end()) {
        links.pop_back();
    } else {
        std::swap(links.front().second, other->second);
    }
    page.fails(opening + linking(links, question.prefix));
    return page;
}

}  // namespace volume
