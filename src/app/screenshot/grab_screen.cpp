// Test helper: saves a PNG of the whole X screen, or checks that a saved one
// shows something.
//
//   dimtra_grab_screen OUTPUT.png      grabs the root window of $DISPLAY
//   dimtra_grab_screen --check FILE    exit 0 when FILE is a PNG that is not blank
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>
#include <cstring>

namespace {

// A screenshot of a window is far from one plain colour: many colours, and no
// colour covers nearly the whole picture.
int check(const char* path) {
  QImage image;
  if (!image.load(QString::fromLocal8Bit(path), "PNG") || image.isNull()) {
    std::fprintf(stderr, "dimtra_grab_screen: %s is not a PNG picture\n", path);
    return 1;
  }
  image = image.convertToFormat(QImage::Format_RGB32);
  QHash<QRgb, qint64> counts;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) ++counts[line[x]];
  }
  qint64 most = 0;
  for (const qint64 count : counts) most = std::max(most, count);
  const qint64 pixels = static_cast<qint64>(image.width()) * image.height();
  const double share = pixels > 0 ? static_cast<double>(most) / static_cast<double>(pixels) : 1.0;
  std::printf("%s: %dx%d, %lld colours, the commonest covers %.1f %%\n", path, image.width(), image.height(),
              static_cast<long long>(counts.size()), 100 * share);
  if (counts.size() < 16 || share > 0.98) {
    std::fprintf(stderr, "dimtra_grab_screen: %s is blank\n", path);
    return 1;
  }
  return 0;
}

int grab(int argc, char** argv, const char* path) {
  QGuiApplication application(argc, argv);
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    std::fprintf(stderr, "dimtra_grab_screen: no screen\n");
    return 1;
  }
  const QPixmap shot = screen->grabWindow(0);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(path), "PNG")) {
    std::fprintf(stderr, "dimtra_grab_screen: could not save %s\n", path);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return check(argv[2]);
  if (argc == 2 && argv[1][0] != '-') return grab(argc, argv, argv[1]);
  std::fprintf(stderr, "usage: dimtra_grab_screen OUTPUT.png | dimtra_grab_screen --check FILE.png\n");
  return 2;
}
