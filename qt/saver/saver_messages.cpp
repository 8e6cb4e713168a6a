// The saver's texts through the catalogue (context "peksaver").
#include "qt/saver/saver_messages.h"

#include <QCoreApplication>

namespace pek {

QString SaverTitle() { return QCoreApplication::translate("peksaver", "ぺけたくんハイ!すくりーんせーばー"); }

QString SaverRefusal(api::SaverRequest request) {
    switch (request) {
        case api::SaverRequest::Settings:
            return QCoreApplication::translate("peksaver", "設定はサポートされていません");
        case api::SaverRequest::Password:
            return QCoreApplication::translate("peksaver", "パスワードはサポートされていません");
        default:
            return {};
    }
}

namespace {

// A window id as the message quotes it: a long one (a mistyped paste can
// run to thousands of characters) cut to its start and an ellipsis.
QString QuotedId(const std::string& id) {
    constexpr qsizetype Longest = 40;
    QString text = QString::fromLocal8Bit(id.c_str());
    if (text.size() <= Longest) return text;
    qsizetype keep = Longest - 1;
    if (text.at(keep - 1).isHighSurrogate()) --keep;
    return text.left(keep) + QChar(0x2026);
}

}  // namespace

QString WindowIdMessage(const api::SaverCommand& command) {
    if (command.Request != api::SaverRequest::Invalid) return {};
    if (command.IdMissing) return QCoreApplication::translate("peksaver", "ウィンドウ番号がありません");
    return QCoreApplication::translate("peksaver", "「%1」はウィンドウ番号ではありません").arg(QuotedId(command.BadId));
}

QString NoWindowMessage(std::uint32_t window) {
    return QCoreApplication::translate("peksaver", "ウィンドウ %1 がありません").arg(window);
}

}  // namespace pek
