// Trace lines: a state record's fields as "Name=value" pairs.
#include "loop/trace.h"

#include "loop/challenge.h"
#include "loop/scenes.h"

namespace pek {

void StateTrace::Field(std::string_view name, i32 value) {
    // Each pair starts with its own space, so pairs appended one after another stay separated.
    Text += ' ';
    Text += name;
    Text += '=';
    Text += std::to_string(value);
}

void StateTrace::Field(std::string_view name, bool value) { Field(name, value ? 1 : 0); }

// An empty list still writes "name=" with nothing after the equals sign.
void StateTrace::Fields(std::string_view name, std::span<const i32> values) {
    Text += ' ';
    Text += name;
    Text += '=';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) Text += ',';
        Text += std::to_string(values[i]);
    }
}

void StateTrace::Fields(std::span<const TraceField> fields) {
    for (const TraceField& f : fields) {
        // Number is tested before Flag, and a field with neither is written as a list.
        if (f.Number) {
            Field(f.Name, *f.Number);
        } else if (f.Flag) {
            Field(f.Name, *f.Flag);
        } else {
            std::span<const i32> values = f.Numbers;
            if (f.Top) {
                const i32 top = *f.Top;
                // Top + 1 entries, capped at the list's length: with 5 numbers, top 2 writes 3
                // entries, top 9 writes all 5, and top -1 writes none.
                const std::size_t count = top < 0 ? 0 : static_cast<std::size_t>(top) + 1;
                values = values.first(count < values.size() ? count : values.size());
            }
            Fields(f.Name, values);
        }
    }
}

std::string TraceRunningState() {
    StateTrace trace;
    // With no current event, the trace holds only the two challenge fields.
    if (const EventExport* event = CurrentEvent()) trace.Fields(event->Trace);
    trace.Field("ChallengeMode", Scenes.ChallengeMode);
    const std::size_t events = ActiveSceneTable().Events.size();
    // The points are cut to the table's event count, but to no more than MaxEvents.
    trace.Fields("ChallengePoints", std::span<const i32>(Challenge.Points).first(events < MaxEvents ? events : MaxEvents));
    return trace.Text;
}

}  // namespace pek
