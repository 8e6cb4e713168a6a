// The saver's texts through the catalogue (context "peksaver").
#include "qt/saver/saver_messages.h"

#include <QCoreApplication>

namespace pek {

QString SaverTitle() { return QCoreApplication::translate("peksaver", "ぺけたくんハイ!すくりーんせーばー"); }

QString SaverRefusal(SaverRequest request) {
    switch (request) {
        case SaverRequest::Settings:
            return QCoreApplication::translate("peksaver", "設定はサポートされていません");
        case SaverRequest::Password:
            return QCoreApplication::translate("peksaver", "パスワードはサポートされていません");
        default:
            return {};
    }
}

QString WindowIdMessage(const SaverCommand& command) {
    switch (command.Fault) {
        case WindowIdFault::Missing:
            return QCoreApplication::translate("peksaver", "ウィンドウ番号がありません");
        case WindowIdFault::NotAnId:
            return QCoreApplication::translate("peksaver", "「%1」はウィンドウ番号ではありません")
                .arg(QString::fromLocal8Bit(command.BadId.c_str()));
        case WindowIdFault::None:
            break;
    }
    return {};
}

QString NoWindowMessage(std::uint32_t window) {
    return QCoreApplication::translate("peksaver", "ウィンドウ %1 がありません").arg(window);
}

}  // namespace pek
