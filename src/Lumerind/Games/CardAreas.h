#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Lumerind/Common.h"
#include "Lumerind/Games/Keys.h"

namespace Lumerind::Games {

/// What a card shows. The number 17 and the text "17" are the same.
struct CardText : std::string {
    CardText(int number) : std::string(std::to_string(number)) {}
    CardText(const char* text) : std::string(text) {}
};

/// Card numbers, or an answer key of them: `{1, 2, "三"}` or `range(1, 10)`.
struct CardTexts : std::vector<CardText> {
    CardTexts() = default;
    CardTexts(std::initializer_list<CardText> texts) : vector(texts) {}
    CardTexts(const Key& numbers) : vector(numbers.begin(), numbers.end()) {}
};

/// The base of the number-card templates: answer areas whose `txt` a check fills with what lies on them.
class CardAreas {
public:
    /// Their `txt` show what the last check found, also after a restart.
    const std::vector<Clip*>& Areas() const { return areas; }

protected:
    struct Comparison {
        /// Goes before the diagnostic line of a mismatch.
        std::string_view complaint;
        bool knowsEmptyArea = false;
    };

    /// The cards named `prefix` and a number, each now showing its entry of `btnNums`.
    static std::vector<Clip*> labelCards(Clip& root, std::string_view prefix, const CardTexts& btnNums);
    /// Without a `count`, there is an area for each entry of `key`.
    void findAreas(Clip& root, std::string_view prefix, const CardTexts& key, std::optional<int> count);
    /// Gives every area the text of the last of `cards` that covers its point, then compares with `key`.
    bool checkCards(const std::vector<Clip*>& cards, const CardTexts& key, Comparison comparison);

    std::vector<Clip*> areas;
    CardTexts ans;

private:
    void findTexts();

    std::vector<stage::TextField*> texts_;
};

}  // namespace Lumerind::Games
