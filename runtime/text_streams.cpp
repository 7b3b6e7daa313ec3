#include "text_streams.h"

#include <QSaveFile>

#include <utility>

#include "io_error.h"

namespace rt {

// QSaveFile does the temporary file, the flush to disk and the atomic rename;
// destroyed without commit() it removes the temporary file.
struct TextOutputStream::Impl {
  QSaveFile file;
  bool closed = false;
};

Ref<TextOutputStream> TextOutputStream::Create(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->file.setFileName(QString::fromStdString(file.string()));
  // No direct-write fallback: where no temporary file can be made beside the
  // old one, writing in place could lose it, so the file cannot be created.
  impl->file.setDirectWriteFallback(false);
  if (!impl->file.open(QIODevice::WriteOnly)) return nullptr;
  return std::make_shared<TextOutputStream>(std::move(impl));
}

TextOutputStream::TextOutputStream(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

TextOutputStream::~TextOutputStream() = default;

void TextOutputStream::WriteLine(const std::string& text) {
  if (impl_->closed) throw IOException("write to a closed stream");
  // A failed write is remembered by QSaveFile and makes Close() fail.
  impl_->file.write(text.data(), static_cast<qint64>(text.size()));
  impl_->file.write("\n", 1);
}

void TextOutputStream::Close() {
  if (impl_->closed) return;
  impl_->closed = true;
  if (!impl_->file.commit())
    throw IOException(impl_->file.fileName().toStdString() + ": " +
                      impl_->file.errorString().toStdString());
}

Ref<TextInputStream> TextInputStream::Open(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) || std::filesystem::is_directory(file, ec))
    return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return nullptr;
  return std::make_shared<TextInputStream>(std::move(in));
}

std::string TextInputStream::ReadLine() {
  std::string line;
  if (!in_.is_open()) return line;
  constexpr auto kEnd = std::char_traits<char>::eof();
  for (int c = in_.get(); c != kEnd; c = in_.get()) {
    if (c == '\n') break;
    if (c == '\r') {
      if (in_.peek() == '\n') in_.get();
      break;
    }
    line += static_cast<char>(c);
  }
  return line;
}

bool TextInputStream::EndOfFile() const {
  return !in_.is_open() || in_.peek() == std::char_traits<char>::eof();
}

}  // namespace rt
