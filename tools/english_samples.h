// English texts of the kinds the game draws (event names, instructions,
// results and units, shouts, the pause notice), then two pangrams, the digits
// and the marks: every letter of the Latin hand in words. pekcontact draws
// them on the English text sheet and peklegible lets an OCR engine read them.
#pragma once
#include <array>
#include <string_view>

namespace pek {

inline constexpr std::array<std::string_view, 34> EnglishSamples = {
    "PEKETAKUN HI!",
    "DASH UP DOGENZAKA",
    "SUPER VAULTING BOX",
    "TUG OF WAR",
    "PERSON THROW",
    "FIRE ESCAPE",
    "PAUSE",
    "PRESS F3 TO GO ON",
    "PRESS F2 TO PLAY",
    "HOW TO PLAY",
    "RUB THE MOUSE OR PRESS LEFT, RIGHT IN TURN",
    "CLICK, SPACE OR (A) TO JUMP!",
    "RING OUT",
    "FAILED",
    "GOAL IN!",
    "12.345 SECONDS",
    "TIME: 1:02",
    "256 KM",
    "7 TIERS",
    "980 POINTS",
    "FINAL RESULT",
    "YOUR BEST!",
    "NEW RECORD",
    "MINUS 15 DEGREES",
    "JUMP NOW?",
    "HELP ME!",
    "100% SURE",
    "2 + 2 = 4",
    "A/B & C",
    "IT'S \"GO\"; <ON>",
    "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG",
    "PACK MY BOX WITH FIVE DOZEN LIQUOR JUGS",
    "0123456789",
    "WALTZ, NYMPH, FOR QUICK JIGS VEX BUD.",
};

}  // namespace pek
