/*
 * Loads a UTF-8 text file into memory with plain line feeds and writes an edited text back in the
 * file's own form. load() records that form in crlf_ and bom_ and save() applies it again, so
 * load() has to come first for an existing file. Both return an error to show, or nothing on
 * success.
 */
#include "framework/text_file_edit.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace deruriro::framework {
namespace {

const QByteArray kBom("\xEF\xBB\xBF");

db::Error fileError(const QString& shown, const QString& problem, const QString& detail)
{
    return db::Error{db::ErrorKind::Engine,
                     QCoreApplication::translate("framework::text_file_edit", "檔案 %1 %2").arg(shown, problem),
                     detail};
}

} // namespace

TextFileEdit::TextFileEdit(QString path, QString shown, Check check)
    : path_(std::move(path)), shown_(std::move(shown)), check_(std::move(check))
{
}

std::optional<db::Error> TextFileEdit::load()
{
    text_.clear();
    crlf_ = bom_ = false;
    if (!QFileInfo::exists(path_))
        return std::nullopt;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(shown_, QCoreApplication::translate("framework::text_file_edit", "無法讀取 (%1)").arg(file.errorString()),
                         path_);
    QByteArray bytes = file.readAll();
    bom_ = bytes.startsWith(kBom);
    if (bom_)
        bytes.remove(0, kBom.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding runs when the result is converted to QString, so hasError() has to be asked after
    // this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return fileError(shown_, QCoreApplication::translate("framework::text_file_edit", "不是 UTF-8 文字檔,無法編輯"), path_);
    // One line end for the whole file, as it was written: a file that used CR LF gets them back.
    crlf_ = text.contains(u"\r\n"_qs);
    if (crlf_)
        text.replace(u"\r\n"_qs, u"\n"_qs);
    text_ = text;
    return std::nullopt;
}

std::optional<db::Error> TextFileEdit::save(const QString& edited)
{
    if (check_)
        if (std::optional<db::Error> refused = check_(edited))
            return refused;
    QString text = edited;
    // Expects the edited text to use plain line feeds, as text() gives them.
    if (crlf_)
        text.replace(u"\n"_qs, u"\r\n"_qs);
    QByteArray bytes = text.toUtf8();
    if (bom_)
        bytes.prepend(kBom);
    QSaveFile file(path_);
    // The steps stop at the first failure, and a short write counts as one, so commit() is not
    // reached with part of the text.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fileError(shown_, QCoreApplication::translate("framework::text_file_edit", "無法寫入 (%1)").arg(file.errorString()),
                         path_);
    // Updated only after the commit, so changed() still reports the edit after a failed save.
    text_ = edited;
    return std::nullopt;
}

} // namespace deruriro::framework
