#pragma once

#include <ctime>
#include <string>

namespace quorvin {

/// A date as the program stores it in settings: YYYY-MM-DD, local time.
std::string shortDate(std::time_t when);

/// A stored date read back: year, month (1-12), day; false for a text that is not one.
struct CalendarDate {
    int year = 0, month = 0, day = 0;
    friend auto operator<=>(const CalendarDate&, const CalendarDate&) = default;
};
bool parseShortDate(const std::string& text, CalendarDate& out);
CalendarDate calendarDate(std::time_t when);
/// The date `months` calendar months later; a day the month lacks becomes its last day.
CalendarDate addMonths(CalendarDate date, int months);

}  // namespace quorvin
