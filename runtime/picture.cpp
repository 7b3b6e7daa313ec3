#include "picture.h"

#include <QCoreApplication>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <utility>

#include "graphics.h"
#include "internal/picture_image.h"
#include "internal/seams.h"

// Where an installed tree keeps the pictures, seen from the program's folder;
// the build derives it from its install folders.
#ifndef TARV_PICTURES_FROM_BIN
#define TARV_PICTURES_FROM_BIN "../share/tarv/pictures"
#endif

namespace rt {
namespace {

int ToInt(Int64 n) { return static_cast<int>(std::clamp<Int64>(n, 0, INT_MAX)); }

std::filesystem::path ExecutableFolder() {
  if (QCoreApplication::instance())
    return QCoreApplication::applicationDirPath().toStdString();
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

Picture::Picture(Int64 width, Int64 height, Int64 depth)
    : image_(std::make_unique<PictureImage>()), graphics_(std::make_unique<rt::Graphics>(*this)) {
  if (width <= 0 || height <= 0) return;
  if (depth == 32) {
    *image_ = QImage(ToInt(width), ToInt(height), QImage::Format_ARGB32_Premultiplied);
    image_->fill(Qt::transparent);
  } else {
    *image_ = QImage(ToInt(width), ToInt(height), QImage::Format_RGB32);
    image_->fill(Qt::white);
  }
}

Picture::~Picture() = default;

Int64 Picture::Width() const { return image_->width(); }
Int64 Picture::Height() const { return image_->height(); }

PictureImage& ImageOf(Picture& picture) { return *picture.image_; }
const PictureImage& ImageOf(const Picture& picture) { return *picture.image_; }

Ref<Picture> PictureFromImage(QImage image) {
  auto picture = std::make_shared<Picture>(0, 0);
  ImageOf(*picture) = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return picture;
}

std::string PictureFolder() {
  if (seams::PictureFolder()) return *seams::PictureFolder();
  const auto exeFolder = ExecutableFolder();
  // The build tree keeps them beside the program, an installed tree in its data folder.
  for (const auto& candidate : {exeFolder / "pictures", exeFolder / TARV_PICTURES_FROM_BIN}) {
    std::error_code ec;
    if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal().string();
  }
  return "";
}

namespace {

QImage ReadPng(const std::filesystem::path& file) {
  // The pictures are PNG files, which Qt reads itself: without the format
  // named and its guessing off, Qt loads every image plug-in to ask it first.
  QImageReader reader(QString::fromStdString(file.string()), "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

Ref<Picture> Picture::_OpenFromApp(const std::string& fileName) {
  ++seams::PictureReads();
  const std::string folder = PictureFolder();
  if (folder.empty()) return nullptr;
  const auto file = std::filesystem::path(folder) / fileName;
  QImage image = ReadPng(file);
  if (image.isNull()) return nullptr;
  Ref<Picture> picture = PictureFromImage(std::move(image));
  // Qt's name for the same picture at twice the size: "BakYea@2x.png".
  ImageOf(*picture).SharperFile(file.parent_path() / (file.stem().string() + "@2x" + file.extension().string()));
  return picture;
}

void PictureImage::SharperFile(std::filesystem::path file) { sharper_ = Sharper{std::move(file), cacheKey(), {}}; }

QImage PictureImage::ToShow(double ratio) const {
  // Drawing on the picture changes its pixels (and so its cacheKey): the
  // sharper one no longer shows the same.
  if (ratio <= 1 || !sharper_ || sharper_->pixels != cacheKey()) return *this;
  if (!sharper_->image) {
    QImage image = ReadPng(sharper_->file);
    if (image.size() != size() * 2) image = QImage();  // missing, or not this picture at twice the size
    image.setDevicePixelRatio(2);
    sharper_->image = std::move(image);
  }
  return sharper_->image->isNull() ? QImage(*this) : *sharper_->image;
}

}  // namespace rt
