// Writes the window's own 32 by 32 picture as a PNG file, so that the icon
// theme holds exactly that picture at its size.
#include <QImage>
#include <cstdio>

#include "app/main_icon.xpm"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
    return 2;
  }
  const QImage picture(kMainIconXpm);
  if (picture.size() != QSize(32, 32) || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
