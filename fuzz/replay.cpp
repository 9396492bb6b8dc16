// Replays fuzz inputs with the normal compiler: every file named (or found in a folder named)
// on the command line goes through LLVMFuzzerTestOneInput once. With --generated, large inputs
// made here (too big to keep in the repository) go through it as well, behind each first byte
// that picks a reader.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

void feed(const QByteArray &input)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()),
                           static_cast<size_t>(input.size()));
}

bool feedFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    feed(file.readAll());
    return true;
}

// A 16 MiB array of empty objects, and nesting far deeper than any answer.
QList<QByteArray> generated()
{
    constexpr qsizetype size = 16 * 1024 * 1024;
    QByteArray objects;
    objects.reserve(size);
    objects += '[';
    while (objects.size() + 4 < size)
        objects += "{},";
    objects += "{}]";
    const QByteArray deep = QByteArray(100000, '[') + QByteArray(100000, ']');
    const QByteArray deepObjects = "[" + QByteArray(50000, '{').replace("{", "{\"a\":") ;
    return {objects, deep, deepObjects};
}

} // namespace

int main(int argc, char **argv)
{
    int files = 0;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--generated")) {
            for (const QByteArray &input : generated()) {
                for (int selector = 0; selector < 16; ++selector)
                    feed(char(selector) + input);
            }
            continue;
        }
        if (QFileInfo(arg).isDir()) {
            QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                ok = feedFile(it.next()) && ok;
                ++files;
            }
        } else {
            ok = feedFile(arg) && ok;
            ++files;
        }
    }
    std::printf("replayed %d files\n", files);
    return ok && files > 0 ? 0 : 1;
}
