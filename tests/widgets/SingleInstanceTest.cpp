#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The window program itself, started as a user would, with its own configuration and runtime
// folders so that nothing reaches the user's settings.
class SingleInstanceTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QDir(dir_.path()).mkpath("config");
    QDir(dir_.path()).mkpath("run");
    QFile::setPermissions(dir_.path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("QT_QPA_PLATFORM", "offscreen");
    env_.insert("XDG_CONFIG_HOME", dir_.path() + "/config");
    env_.insert("XDG_RUNTIME_DIR", dir_.path() + "/run");
  }

  void Start(QProcess& process) {
    process.setProcessEnvironment(env_);
    process.setProgram(QStringLiteral(ZENTREL_WINDOW_PROGRAM));
    process.start();
    ASSERT_TRUE(process.waitForStarted(10000));
  }

  bool LockTaken() const { return QFile::exists(dir_.path() + "/run/zentrel.lock"); }
  // The process id the lock file names (its first line), or -1.
  qint64 LockHolder() const {
    QFile lock(dir_.path() + "/run/zentrel.lock");
    if (!lock.open(QIODevice::ReadOnly)) {
      return -1;
    }
    bool ok = false;
    const qint64 pid = lock.readLine().trimmed().toLongLong(&ok);
    return ok ? pid : -1;
  }

  static void Stop(QProcess& process) {
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(10000);
    }
  }

  QTemporaryDir dir_;
  QProcessEnvironment env_;
};

TEST_F(SingleInstanceTest, SecondStartEndsAndACrashedInstanceIsReplaced) {
  QProcess first;
  Start(first);
  ASSERT_TRUE(QTest::qWaitFor([this] { return LockTaken(); }, 20000));

  QProcess second;
  Start(second);
  ASSERT_TRUE(second.waitForFinished(20000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);

  // A crash leaves its lock behind; the next start still becomes the running instance.
  first.kill();
  ASSERT_TRUE(first.waitForFinished(10000));
  QProcess third;
  Start(third);
  // It takes the lock over, and a further start finds it running and ends.
  ASSERT_TRUE(QTest::qWaitFor([&] { return LockHolder() == third.processId(); }, 20000));
  QProcess fourth;
  Start(fourth);
  ASSERT_TRUE(fourth.waitForFinished(20000));
  EXPECT_EQ(fourth.exitCode(), 0);
  EXPECT_EQ(third.state(), QProcess::Running);
  Stop(third);
  Stop(second);
}

} // namespace
