#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/Page.h"

// A month on the wall, and the pages that ask about it.
namespace volume {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// An emoji stuck on one date.
struct Outing {
    int date = 0;
    std::string glyph;
};

struct Month {
    std::string name;
    int days = 31;
    Weekday first = Weekday::Monday;
    std::vector<Outing> outings;

    Weekday weekdayOf(int date) const;
};

/// The month's leaf, from Sunday to Saturday. Each column is headed by its weekday's short name, which is
/// what the weekday cards show. `beneath` gives what lies under the numeral of a date.
Figure calendar(const Month& month, Size cell, const std::function<Node(int date)>& beneath = {});

/// Stands for the card of `day`, among the numbers of cards. It shows the day's short name; what the player
/// writes into it stays hidden.
int weekdayCard(Weekday day);

/// Months to colour by whether they have 31 days or 30. The one that has fewer stays blank, and is ticked.
Page monthLengthsPage(const std::string& sentence, const std::vector<Month>& months);

/// Asks for the days of the month, the days of a week and the Sundays, then for the weekday of each outing
/// but the first, which is the example.
Page countingDaysPage(const std::string& sentence, const Month& month, const std::vector<int>& cards);

/// Asks for the date and the weekday of the outings by turns. The last two are the examples.
Page datesPage(const std::string& sentence, const Month& month, const std::vector<int>& cards);

/// The outings, beside the calendar; those on a Sunday are to be ringed.
Page sundaysPage(const std::string& sentence, const Month& month);

}  // namespace volume
