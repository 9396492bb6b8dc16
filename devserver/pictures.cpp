/*
 * Checks, re-encodes, names, stores and removes uploaded pictures, gives their content type, and
 * draws generated avatars and group logos. reencode relies on extensionFor to choose the decoder
 * from the file's first bytes. store names each file with random hex plus that extension, a shape
 * that isSafeName accepts. storeImage turns a drawn QImage into PNG bytes and passes them to
 * store. avatar and logo both take their colour from colourFor, so within one run the same text
 * always gets the same colour.
 */
#include "pictures.h"

#include <sodium.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>

#include <stdexcept>

namespace {

bool startsWith(const std::string &bytes, std::string_view prefix, size_t at = 0)
{
    // Returns true only when the whole prefix lies inside bytes at offset at. Input that is too
    // short fails the size test, so the comparison never reads past the end.
    return bytes.size() >= at + prefix.size() && bytes.compare(at, prefix.size(), prefix) == 0;
}

QString randomName(const QString &extension)
{
    // 16 random bytes become 32 hex characters, to which the extension is added. The result is
    // well inside the 100-character stem that isSafeName allows.
    unsigned char random[16];
    randombytes_buf(random, sizeof random);
    return QString::fromLatin1(
               QByteArray(reinterpret_cast<const char *>(random), sizeof random).toHex()) +
           extension;
}

QColor colourFor(const QString &text)
{
    static const QColor palette[] = {QColor(0x1b, 0x5e, 0x20), QColor(0x0d, 0x47, 0xa1),
                                     QColor(0x88, 0x0e, 0x4f), QColor(0xe6, 0x51, 0x00),
                                     QColor(0x4a, 0x14, 0x8c), QColor(0x00, 0x69, 0x5c),
                                     QColor(0xb7, 0x1c, 0x1c), QColor(0x37, 0x47, 0x4f)};
    // The hash of the text modulo the palette's size picks one of its eight colours.
    return palette[qHash(text) % (sizeof palette / sizeof palette[0])];
}

} // namespace

QString Pictures::extensionFor(const std::string &bytes)
{
    // Each format is recognised only by its fixed leading signature. A WebP needs "RIFF" at offset
    // 0 and "WEBP" at offset 8. Empty or unrecognised input returns an empty string, which makes
    // reencode refuse it.
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n"))
        return QStringLiteral(".png");
    if (startsWith(bytes, "\xff\xd8\xff"))
        return QStringLiteral(".jpg");
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a"))
        return QStringLiteral(".gif");
    if (startsWith(bytes, "RIFF") && startsWith(bytes, "WEBP", 8))
        return QStringLiteral(".webp");
    return {};
}

std::optional<Pictures::Reencoded> Pictures::reencode(const std::string &bytes)
{
    const QString extension = extensionFor(bytes);
    if (extension.isEmpty())
        return std::nullopt;
    // fromRawData wraps the bytes without copying them. This works because bytes outlives the
    // buffer and the reader inside this function.
    QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
    QBuffer input(&data);
    input.open(QIODevice::ReadOnly);
    // The format its first bytes proved, never a guess from the rest of the file.
    QImageReader reader(&input, extension.mid(1).toLatin1());
    reader.setDecideFormatFromContent(false);
    // The picture's own orientation is applied to the pixels here, because no metadata survives
    // the re-encoding to carry it.
    reader.setAutoTransform(true);
    // Only one image is read, so an animated GIF keeps just its first frame.
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;

    Reencoded result;
    // A JPEG stays a JPEG. A PNG, GIF or WebP is written out as a PNG.
    result.extension = extension == QLatin1String(".jpg") ? extension : QStringLiteral(".png");
    QByteArray encoded;
    QBuffer output(&encoded);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, result.extension == QLatin1String(".jpg") ? "jpeg" : "png");
    if (result.extension == QLatin1String(".jpg"))
        writer.setQuality(90);
    if (!writer.write(image))
        return std::nullopt;
    result.bytes = encoded.toStdString();
    return result;
}

bool Pictures::isSafeName(const QString &name)
{
    // The pattern is anchored, so the whole name must match. For example, 32 hex characters
    // followed by ".png" passes, while "../x.png" or "a.b.png" fails.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]{1,100}\\.[a-z]{3,4}")));
    return pattern.match(name).hasMatch();
}

QString Pictures::contentType(const QString &name)
{
    // The type is judged from the name's ending alone. Any other ending is served as generic
    // binary.
    if (name.endsWith(QLatin1String(".png")))
        return QStringLiteral("image/png");
    if (name.endsWith(QLatin1String(".jpg")))
        return QStringLiteral("image/jpeg");
    if (name.endsWith(QLatin1String(".gif")))
        return QStringLiteral("image/gif");
    if (name.endsWith(QLatin1String(".webp")))
        return QStringLiteral("image/webp");
    return QStringLiteral("application/octet-stream");
}

QString Pictures::store(const QString &filesDir, const QString &folder, const std::string &bytes,
                        const QString &extension)
{
    const QDir dir(filesDir + QLatin1Char('/') + folder);
    // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        throw std::runtime_error("cannot create the picture folder");
    const QString name = randomName(extension);
    // QSaveFile writes to a temporary file and renames it only on commit. A failed or short write
    // therefore never leaves a partial file under the final name.
    QSaveFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !file.commit())
        throw std::runtime_error("cannot write a picture");
    return name;
}

QString Pictures::storeImage(const QString &filesDir, const QString &folder, const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return store(filesDir, folder, png.toStdString(), QStringLiteral(".png"));
}

void Pictures::remove(const QString &filesDir, const QString &folder, const QString &name)
{
    // A name that isSafeName rejects is ignored without error, so the built path can never leave
    // the folder.
    if (isSafeName(name))
        QFile::remove(filesDir + QLatin1Char('/') + folder + QLatin1Char('/') + name);
}

QImage Pictures::avatar(const QString &fname, const QString &lname)
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourFor(fname + lname));
    painter.drawEllipse(image.rect());
    QFont font = painter.font();
    font.setPixelSize(104);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The initials are the first letter of each name, upper-cased. An empty first or last name
    // simply contributes no letter.
    const QString initials = fname.left(1).toUpper() + lname.left(1).toUpper();
    painter.drawText(image.rect(), Qt::AlignCenter, initials);
    return image;
}

QImage Pictures::logo(const QString &groupName)
{
    QImage image(512, 512, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = colourFor(groupName);
    painter.setPen(QPen(colour, 24));
    painter.setBrush(colour.lighter(180));
    // The rectangle is inset by 24 pixels on every side, matching the pen's width, so the border
    // stays inside the image.
    painter.drawRoundedRect(image.rect().adjusted(24, 24, -24, -24), 80, 80);
    QString letters;
    // Takes the first letter of at most three words split on spaces. For example, "North Hill
    // Savings Circle" gives "NHS".
    for (const QString &word : groupName.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (letters.size() < 3)
            letters += word.left(1).toUpper();
    }
    QFont font = painter.font();
    font.setPixelSize(170);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour.darker(130));
    painter.drawText(image.rect(), Qt::AlignCenter, letters);
    return image;
}
