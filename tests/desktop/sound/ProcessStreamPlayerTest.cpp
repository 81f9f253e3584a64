// SPDX-License-Identifier: MIT
#include "StreamTest.h"
#include "support/FakeRunLoop.h"

#include <QFile>
#include <QLoggingCategory>

#include <cmath>
#include <csignal>
#include <string>
#include <utility>

namespace velto {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

class ProcessStreamPlayerTest : public StreamTest { };

TEST_F(ProcessStreamPlayerTest, TouchesNothingBeforeTheFirstStream)
{
    const auto before = Resources::now();

    player = players.makePlayer(streams.url("tone.mp3"));
    setVolume(0.5);
    pause();

    EXPECT_TRUE(Resources::now().areNoMoreThan(before)) << before << " became " << Resources::now();
    EXPECT_EQ(streams.connections(), 0);
}

TEST_F(ProcessStreamPlayerTest, TakesWhateverAURLCanBeMadeOf)
{
    for (const auto* url :
        {"http://example.org", "HTTPS://user:secret@Example.ORG:8000/a?b=/c?d#e", "http://[2001:db8::7]/",
            "http://b\xc3\xbc"
            "cher.example/\xc3\xbc",
            "http://example.org/?ids[]=1|2", "http://example.org/a b ", "http://example.org/%",
            "http://example.org/\nstream", "radio", "//example.org/a", "http:", "http:///a", "ftp://example.org/a.mp3",
            "file:///etc/passwd", "javascript:alert(1)"})
        EXPECT_TRUE(players.accepts(url)) << url;
    EXPECT_TRUE(players.accepts("http://example.org/" + std::string(500000, 'a')));
}

TEST_F(ProcessStreamPlayerTest, RefusesWhatNoURLCanBeMadeOf)
{
    for (const auto* url :
        {"", "://example.org", "http://exam ple.org/", " http://example.org/", "http://example.org:port/",
            "http://example.org:65536/", "http://[::1/", "http://[]/", "http://a@b@example.org/"})
        EXPECT_FALSE(players.accepts(url)) << url;
}

TEST_F(ProcessStreamPlayerTest, OpensNothingButTheWebAndSaysSoInItsLog)
{
    const auto port = streams.url("").substr(sizeof "http:" - 1);
    for (const auto& url : {"ftp:" + port + "tone.mp3", port + "tone.mp3", "file://" VELTO_AUDIO_MATERIAL "/tone.mp3"s,
             "tone.mp3"s, "http:tone.mp3"s, "http:///tone.mp3"s}) {
        QLoggingCategory::setFilterRules("velto.audio=true");
        testing::internal::CaptureStderr();

        play(url);
        setVolume(0.5);

        EXPECT_NE(testing::internal::GetCapturedStderr().find("not opened"), std::string::npos) << url;
        QLoggingCategory::setFilterRules("");
        QTest::qWait(100);
        EXPECT_TRUE(playing().empty()) << url;
        pause();
    }
    EXPECT_EQ(streams.connections(), 0);
}

TEST_F(ProcessStreamPlayerTest, PlaysAnAddressThatIsNotWrittenAsTheWebHasIt)
{
    listenTo(streams.url("tone.mp3?ids[]=1|2 \xc3\xbc\n"));

    EXPECT_TRUE(eventually([&] { return toneIsHeard(); }));
}

TEST_F(ProcessStreamPlayerTest, IsHeardWithinTwoSecondsOverOneConnection)
{
    recording = std::make_unique<Recording>();
    const auto start = Clock::now();
    listenTo(streams.url("tone.mp3"));

    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));

    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_EQ(streams.connections(), 1);
    EXPECT_EQ(streams.openConnections(), 1);
}

TEST_F(ProcessStreamPlayerTest, PlaysInTheRoleOfMusicUnderTheProgramsName)
{
    listenTo(streams.url("tone.mp3"));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));

    const auto inputs = sound.list("sink-inputs");
    EXPECT_TRUE(inputs.contains("media.role = \"music\"")) << inputs.toStdString();
    EXPECT_TRUE(inputs.contains("application.name = \"velto\"")) << inputs.toStdString();
    EXPECT_TRUE(inputs.contains("application.id = \"org.velto.Velto\"")) << inputs.toStdString();
}

TEST_F(ProcessStreamPlayerTest, PauseSilencesAtOnceAndClosesTheConnection)
{
    listenTo(streams.url("tone.mp3"));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));

    const auto paused = Clock::now();
    pause();

    ASSERT_TRUE(eventually([&] { return streams.openConnections() == 0; }));
    ASSERT_TRUE(eventually([&] { return Clock::now() - paused > 1s; }));
    EXPECT_LT(recording->lastSound() - paused, 300ms);
    EXPECT_EQ(recording->amplitude(tone), 0);
}

TEST_F(ProcessStreamPlayerTest, EveryPlayOpensTheStreamAgain)
{
    listenTo(streams.url("tone.mp3"));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));

    pause();
    ASSERT_TRUE(eventually([&] { return streams.openConnections() == 0; }));
    playAgain();
    ASSERT_TRUE(eventually([&] { return streams.connections() == 2 && toneIsHeard(); }));
    playAgain();
    ASSERT_TRUE(eventually([&] { return streams.connections() == 3 && streams.openConnections() == 1; }));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));
}

TEST_F(ProcessStreamPlayerTest, VolumeIsLinear)
{
    listenTo(streams.url("tone.mp3"));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));
    const std::pair<float, double> volumes[]{
        {0.5F, 0.5}, {0.25F, 0.25}, {1.7F, 1}, {-0.2F, 0}, {0.5F, 0.5}, {std::nanf(""), 0}, {1, 1}};
    for (const auto& [volume, amplitude] : volumes) {
        setVolume(volume);
        EXPECT_TRUE(eventually([&, expected = amplitude] {
            return std::abs(recording->amplitude(tone) / toneAmplitude - expected) < std::max(0.05 * expected, 0.001);
        })) << volume
            << " gives " << recording->amplitude(tone) / toneAmplitude;
    }
}

TEST_F(ProcessStreamPlayerTest, StartsAtTheVolumeSetBefore)
{
    recording = std::make_unique<Recording>();
    play(streams.url("tone.mp3"), 0.25);

    ASSERT_TRUE(eventually([&] { return recording->amplitude(tone) > 0.2 * toneAmplitude; }));
    const auto& samples = recording->samples();
    EXPECT_LT(*std::ranges::max_element(samples), 0.3 * toneAmplitude);
}

TEST_F(ProcessStreamPlayerTest, PlaysTheUsualKindsOfStream)
{
    for (const auto* path : {"tone.aac", "tone.ogg", "shoutcast", "titles", "relative/to", "to-secure", "live.m3u8"}) {
        listenTo(streams.url(path));
        EXPECT_TRUE(eventually([&] { return toneIsHeard(); }, 15s)) << path;
        pause();
        EXPECT_TRUE(eventually([&] { return recording->amplitude(tone) == 0; })) << path;
    }
}

TEST_F(ProcessStreamPlayerTest, PlaysOverAConnectionThatTheSystemTrusts)
{
    listenTo(streams.url("tone.mp3", "good"));

    EXPECT_TRUE(eventually([&] { return toneIsHeard(); }));
}

TEST_F(ProcessStreamPlayerTest, ComesBackWhenTheStreamEnds)
{
    listenTo(streams.url("dropping"));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));
    ASSERT_TRUE(eventually([&] { return !toneIsHeard(); }));

    EXPECT_TRUE(eventually([&] { return streams.connections() == 2 && toneIsHeard(); }));
}

TEST_F(ProcessStreamPlayerTest, ComesBackWhenTheStreamStalls)
{
    listenTo(streams.url("stalling"));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));

    EXPECT_TRUE(eventually([&] { return streams.connections() == 2; }));
    EXPECT_LT(Clock::now() - recording->lastSound(), 10s);
    EXPECT_TRUE(eventually([&] { return toneIsHeard(); }));
}

TEST_F(ProcessStreamPlayerTest, WaitsLongerAfterEachFailure)
{
    FakeRunLoop time;
    ProcessStreamPlayerFactory failing("/bin/false", time);
    player = failing.makePlayer(streams.url("tone.mp3"));
    for (int round = 0; round < 2; ++round) {
        playAgain();
        for (const auto delay : {1000ms, 2000ms, 4000ms, 8000ms, 16000ms, 30000ms, 30000ms}) {
            ASSERT_TRUE(eventually([&] { return time.liveTimers() == 1; })) << "no attempt has failed";
            const auto shortest = std::max(1000ms, delay * 4 / 5);
            time.advance(shortest - 1ms);
            EXPECT_EQ(time.liveTimers(), 1) << "tried again too early";
            time.advance(delay * 5 / 4 - shortest + 1ms);
            EXPECT_EQ(time.liveTimers(), 0) << "tried again too late";
        }
        ASSERT_TRUE(eventually([&] { return time.liveTimers() == 1; }));
    }

    pause();

    EXPECT_EQ(time.liveTimers(), 0);
    dropPlayer();
}

TEST_F(ProcessStreamPlayerTest, ComesBackWithTheSoundServer)
{
    listenTo(streams.url("tone.mp3"));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));

    recording.reset();
    sound.kill();
    ASSERT_TRUE(eventually([&] { return streams.openConnections() == 0; }));
    sound.start();
    recording = std::make_unique<Recording>();

    EXPECT_TRUE(eventually([&] { return toneIsHeard(); }));
}

TEST_F(ProcessStreamPlayerTest, AHangingSoundServerHoldsUpNobody)
{
    listenTo(streams.url("tone.mp3"));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));

    sound.freeze();
    setVolume(0.5);
    pause();
    playAgain();
    QTest::qWait(200);
    pause();

    EXPECT_TRUE(eventually([&] { return playing().empty() && streams.openConnections() == 0; }, 1s));
    sound.thaw();
}

TEST_F(ProcessStreamPlayerTest, ComesBackWhenTheProgramIsKilled)
{
    listenTo(streams.url("tone.mp3"));
    for (const int deadly : {SIGSEGV, SIGKILL}) {
        ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));
        const auto connections = streams.connections();

        ASSERT_EQ(playing().size(), 1);
        kill(playing().front(), deadly);

        EXPECT_TRUE(eventually([&] { return streams.connections() > connections && toneIsHeard(); }));
    }
}

TEST_F(ProcessStreamPlayerTest, AHangingProgramIsStoppedAtOnce)
{
    listenTo(streams.url("tone.mp3"));
    ASSERT_TRUE(eventually([&] { return toneIsHeard(); }));

    kill(playing().front(), SIGSTOP);
    for (int i = 0; i < 10000; ++i)
        setVolume(i % 2 ? 0.5F : 1);
    pause();

    EXPECT_TRUE(eventually([&] { return playing().empty() && streams.openConnections() == 0; }, 1s));
    EXPECT_TRUE(eventually([&] { return recording->amplitude(tone) == 0; }));
}

TEST_F(ProcessStreamPlayerTest, AHangingProgramGoesWithItsPlayer)
{
    play(streams.url("tone.mp3"));
    ASSERT_TRUE(eventually([&] { return streams.openConnections() == 1; }));

    kill(playing().front(), SIGSTOP);
    dropPlayer();

    EXPECT_TRUE(eventually([&] { return playing().empty() && streams.openConnections() == 0; }, 1s));
}

TEST_F(ProcessStreamPlayerTest, IsSilentWithoutTheProgram)
{
    ProcessStreamPlayerFactory lost("/nowhere/velto-stream", runLoop);
    const auto before = Resources::now();
    testing::internal::CaptureStderr();

    application.turn([&] {
        player = lost.makePlayer(streams.url("tone.mp3"));
        player->play();
    });
    QTest::qWait(1500);
    setVolume(0.5);
    dropPlayer();

    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(eventually([&] { return Resources::now().areNoMoreThan(before); }))
        << before << " became " << Resources::now();
}

TEST_F(ProcessStreamPlayerTest, ShowsNobodyTheAddress)
{
    play(streams.url("silent?key=secret"));
    ASSERT_TRUE(eventually([&] { return streams.requests() == 1; }));

    for (const auto* file : {"cmdline", "environ"}) {
        QFile shown(QString("/proc/%1/%2").arg(playing().at(0)).arg(file));
        ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
        EXPECT_FALSE(shown.readAll().contains("secret")) << file;
    }
}

TEST_F(ProcessStreamPlayerTest, FindsTheProgramBesideTheExecutable)
{
    const auto program = ProcessStreamPlayerFactory::programOf(QCoreApplication::applicationDirPath().toStdString());

    EXPECT_TRUE(std::filesystem::equivalent(program, VELTO_STREAM_PROGRAM));
}

} // namespace
} // namespace velto
