#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace zarukusu::testing {

// Each case works in a fresh current directory, as the program works in its own folder.
class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    old_dir_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
  }
  void TearDown() override { QDir::setCurrent(old_dir_); }

  QTemporaryDir dir;

 private:
  QString old_dir_;
};

}  // namespace zarukusu::testing
