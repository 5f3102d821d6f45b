/*
 * Labels number cards and judges them by the text that ends up in the areas. findAreas stores the
 * key and the areas and looks up their text fields, or leaves that to the first check if there is
 * no key. checkCards fills every area before it compares any, so the areas show the whole finding
 * even when the comparison stops at the first mismatch.
 */
#include "Lumerind/Games/CardAreas.h"

#include "stage/Trace.h"

namespace Lumerind::Games {

std::vector<Clip*> CardAreas::labelCards(Clip& root, std::string_view prefix, const CardTexts& btnNums) {
    std::vector<Clip*> cards = numberedChildren(root, prefix, std::ssize(btnNums));
    for (std::size_t k = 0; k < cards.size(); ++k) cards[k]->textField("txt").text = btnNums[k];
    return cards;
}

void CardAreas::findAreas(Clip& root, std::string_view prefix, const CardTexts& key,
                          std::optional<int> count) {
    ans = key;
    areas = numberedChildren(root, prefix, count.value_or(key.size()));
    // Areas without a key may never be checked, and then need no text field.
    if (!key.empty()) findTexts();
}

void CardAreas::findTexts() {
    for (const Clip* area : areas) texts_.push_back(&area->textField("txt"));
}

bool CardAreas::checkCards(const std::vector<Clip*>& cards, const CardTexts& key, Comparison comparison) {
    // findTexts appends, so it runs here only while the list is empty. That keeps texts_[k] the
    // field of areas[k].
    if (texts_.empty()) findTexts();
    for (std::size_t k = 0; k < areas.size(); ++k) {
        texts_[k]->text.clear();
        for (const Clip* card : cards) {
            if (card->boxContains(areas[k]->position())) texts_[k]->text = card->textField("txt").text;
        }
    }

    for (std::size_t k = 0; k < areas.size(); ++k) {
        // An area beyond the key's end fails the check, whereas entries beyond the last area are
        // never looked at.
        if (k >= key.size()) return false;
        const std::string& text = texts_[k]->text;
        if (comparison.knowsEmptyArea && key[k] == CardText(emptyArea)) {
            if (!text.empty()) return false;
        } else if (text != key[k]) {
            stage::trace(std::string(comparison.complaint) + text + " " + key[k]);
            return false;
        }
    }
    return true;
}

}  // namespace Lumerind::Games
