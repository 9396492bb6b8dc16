#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <string>

// Pictures kept by the service: people's pictures in "profilepics/" and group logos in
// "chamaimages/", under the files directory. The service names every file itself (random hex
// and the extension its bytes prove), so nothing a client sends ever chooses a path.
namespace Pictures {

inline constexpr qsizetype maxUploadBytes = 5 * 1024 * 1024;

inline const QString profileFolder = QStringLiteral("profilepics");
inline const QString logoFolder = QStringLiteral("chamaimages");

// ".png", ".jpg", ".gif" or ".webp" when the bytes start like such a picture, else empty.
QString extensionFor(const std::string &bytes);

// An uploaded picture decoded and encoded afresh: a JPEG stays a JPEG, anything else becomes a
// PNG. Only the pixels survive (turned upright as the picture's own orientation says): no
// metadata, nothing appended after the image, nothing that reads as another kind of file.
struct Reencoded
{
    std::string bytes;
    QString extension; // ".jpg" or ".png"
};
// std::nullopt when the bytes do not decode as a PNG, JPEG, GIF or WebP picture (WebP needs
// Qt's WebP image plugin).
std::optional<Reencoded> reencode(const std::string &bytes);
// A file name the service could have made: letters, digits, "-", "_" and one ".", no path.
bool isSafeName(const QString &name);
QString contentType(const QString &name);

// Writes the bytes under a fresh name in folder and answers the name.
QString store(const QString &filesDir, const QString &folder, const std::string &bytes,
              const QString &extension);
QString storeImage(const QString &filesDir, const QString &folder, const QImage &image);
// Removes a file the service stored earlier; names that are not its own are left alone.
void remove(const QString &filesDir, const QString &folder, const QString &name);

// Generated demo pictures: a coloured disc with initials, and a group badge.
QImage avatar(const QString &fname, const QString &lname);
QImage logo(const QString &groupName);

} // namespace Pictures
