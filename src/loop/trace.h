// The trace of a tick: the state records as "Name=value" pairs, for the
// headless frame tool's --trace and the game's PEK_TRACE line. Each event
// declares its record's fields once, as a list of TraceFields in its export
// (loop/event_export.h); the loop writes them.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "base/int32.h"

namespace pek {

// One field of a state record: a number, a flag (0 or 1) or a list of numbers
// (comma-separated). A list with a Top writes only its entries 0..*Top, none
// while *Top is below 0.
struct TraceField {
    std::string_view Name;
    const i32* Number = nullptr;
    const bool* Flag = nullptr;
    std::span<const i32> Numbers{};
    const i32* Top = nullptr;
};

constexpr TraceField TraceNumber(std::string_view name, const i32& value) { return {.Name = name, .Number = &value}; }
constexpr TraceField TraceFlag(std::string_view name, const bool& value) { return {.Name = name, .Flag = &value}; }
constexpr TraceField TraceNumbers(std::string_view name, std::span<const i32> values, const i32* top = nullptr) {
    return {.Name = name, .Numbers = values, .Top = top};
}

// The pairs of a trace line, each after a space.
struct StateTrace {
    std::string Text;
    void Field(std::string_view name, i32 value);
    void Field(std::string_view name, bool value);  // 0 or 1
    void Fields(std::string_view name, std::span<const i32> values);  // comma-separated
    void Fields(std::span<const TraceField> fields);
};

// What the traces of pekshot and of the game (PEK_TRACE) print after their
// own fields: the running event's record (none when no event runs), then
// "ChallengeMode=0|1 ChallengePoints=" and the points of each event of the
// scene table, comma-separated.
std::string TraceRunningState();

}  // namespace pek
