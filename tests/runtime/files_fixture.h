// The runtime's file tests' fixture: a fresh folder for each test, and the
// save of a settings file as the program makes it.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "folder_item.h"

namespace rt {

namespace fs = std::filesystem;

// A fresh folder in the working directory rather than /tmp, which may be a
// file system without extended attributes.
class FilesTest : public testing::Test {
 protected:
  FilesTest() : temp_(QDir::currentPath() + "/files-test-XXXXXX") {}

  fs::path Dir() const { return temp_.path().toStdString(); }
  FolderItem Folder() const { return FolderItem(Dir()); }

  static void Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Dir())) names.push_back(e.path().filename());
    return names;
  }

  QTemporaryDir temp_;
};

// Saves the nine lines of a settings file through a stream; what a save
// does, step by step.
inline void SaveNineLines(const FolderItem& item) {
  auto out = item.CreateTextFile();
  ASSERT_TRUE(out);
  for (const char* line : {"25", "-300", "255", "0", "0", "False", "80", "True", "2"}) out->WriteLine(line);
  out->Close();
}

inline mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

}  // namespace rt
