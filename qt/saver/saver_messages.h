// The saver's words in the installed language: its application title, the
// refusals of "/c" and "/a", a window id that is missing or no id, and a
// window that does not exist. Under Japanese they read as they always did.
// Used by the saver's entry (qt/main_saver.cpp).
#pragma once
#include <cstdint>

#include <QString>

#include "api/pek.h"

namespace pek {

QString SaverTitle();                                 // ぺけたくんハイ!すくりーんせーばー
QString SaverRefusal(api::SaverRequest request);           // Settings and Password; empty for the others
QString WindowIdMessage(const api::SaverCommand& command);  // an Invalid request's fault (a long id cut short)
QString NoWindowMessage(std::uint32_t window);        // a preview or daemon window that is not there

}  // namespace pek
