/*
 * Gives the time as milliseconds, calendar fields or text, runs delayed callbacks, and remembers
 * in the user defaults what has already happened. Dates go from wallClock through convertToDate
 * into a kDate, and from there to text or a day number. currentTimeDate has a fixed zone eight
 * hours ahead of UTC, whereas isNewDay follows the local zone of the device, so the two may change
 * day at different moments.
 */
#include "component/helper/GXHelper.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/files/UserDefaults.h"
#include "engine/motion/Actions.h"

#include <chrono>
#include <cstdio>
#include <ctime>

using namespace engine;
namespace chrono = std::chrono;

namespace {

constexpr int kHomeZoneHours = 8;
constexpr std::size_t kDateTextBytes = 64;
constexpr int kFirstYearOfTm = 1900;
constexpr const char* kYearKey = "Year";
constexpr const char* kDayKey = "Day";

std::tm localTime() {
    const std::time_t now = wallClock().epochSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

/// Stores `value`, and tells whether it replaced another.
bool storeChanges(const char* key, int value) {
    // The new value is also the default, so a key that was never stored counts as unchanged. The
    // first run ever is therefore not a new day.
    const int stored = userDefaults().getInt(key, value);
    userDefaults().setInt(key, value);
    return stored != value;
}

} // namespace

std::string GXHelper::delayInvoked(float seconds, std::function<void()> callback, Node* node) {
    std::string identifier = randomUUID(false);
    if (Node* host = orRunningScene(node)) {
        // The delay runs on a child of its own, which removes itself after the callback, so the
        // host's own actions are left alone.
        Node* carrier = Node::create();
        host->addChild(carrier);
        carrier->runAction(act::sequence(act::callAfter(seconds, std::move(callback)), act::removeSelf()));
    }
    return identifier;
}

std::int64_t GXHelper::currentTimeMillis() {
    return wallClock().epochMilliseconds();
}

std::string GXHelper::currentTimeMillisString() {
    return atos(currentTimeMillis());
}

GXHelper::kDate GXHelper::convertToDate(std::int64_t millis, int zoneHours) {
    // The zone is added before the split into day and time, so that the date rolls over with it: 0
    // in zone 8 is 08:00 on 1 January 1970. Flooring keeps earlier moments right: -1 in zone 0 is
    // 23:59:59 on 31 December 1969.
    const chrono::sys_seconds moment(chrono::floor<chrono::seconds>(chrono::milliseconds(millis)) +
                                     chrono::hours(zoneHours));
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    // The millis field keeps the moment as given, without the zone shift.
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .millis = millis};
}

GXHelper::kDate GXHelper::currentTimeDate() {
    return convertToDate(currentTimeMillis(), kHomeZoneHours);
}

std::string GXHelper::convertToDateFormat(const kDate& date, const std::string& format) {
    char text[kDateTextBytes] = {};
    // The format must use int conversions, at most six, in this order; "%d-%02d-%02d" gives the
    // date alone. Text beyond 63 bytes is cut off.
    std::snprintf(text, sizeof text, format.c_str(), date.year, date.month, date.day, date.hour, date.minute,
                  date.second);
    return text;
}

std::string GXHelper::getCurrentTimeFormat(const std::string& format) {
    return convertToDateFormat(currentTimeDate(), format);
}

int GXHelper::absDay(const kDate& date) {
    // Day 0 is 1 January of year 1, which makes 1 January 1970 day 719162. Neighbouring days
    // differ by 1 across months and years, so two results can be subtracted.
    constexpr chrono::sys_days kFirstDay = chrono::year(1) / chrono::January / 1;
    const chrono::sys_days day = chrono::year(date.year) / date.month / date.day;
    return static_cast<int>((day - kFirstDay).count());
}

bool GXHelper::isNewDay() {
    const std::tm today = localTime();
    // Both results are stored before they are combined, since a short-circuit would leave one key
    // out of date. The year catches a return on the same day of a later year, when the day number
    // alone looks unchanged.
    const bool newYear = storeChanges(kYearKey, today.tm_year + kFirstYearOfTm);
    const bool newDay = storeChanges(kDayKey, today.tm_yday);
    userDefaults().flush();
    if (newDay) {
        logDebug("==== New Day !!! ====");
    } else if (newYear) {
        logDebug("==== Same day, New Year, Also a New Day !!! ====");
    } else {
        logDebug("==== Same day, Same year ====");
    }
    return newDay || newYear;
}

bool GXHelper::isFirstTimeToDo(const std::string& key) {
    // A missing key reads as true, which is what makes the first call differ. The flag is flushed
    // at once, so that it outlasts a sudden end of the program.
    const bool firstTime = userDefaults().getBool(key, true);
    if (firstTime) {
        userDefaults().setBool(key, false);
        userDefaults().flush();
    }
    return firstTime;
}
