// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "playbackclock.h"

#include <QSignalSpy>
#include <QtTest>

class tst_PlaybackClock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void timeStaysInRange();
    void stopsAtTheEnd();
    void playingAtTheEndStartsOver();
    void loopingStartsOver();
};

void tst_PlaybackClock::timeStaysInRange()
{
    PlaybackClock clock;
    QSignalSpy changed(&clock, &PlaybackClock::timeChanged);
    clock.setTime(500);
    QCOMPARE(clock.time(), 0);
    QCOMPARE(changed.count(), 0);

    clock.setDuration(1000);
    clock.setTime(1500);
    QCOMPARE(clock.time(), 1000);
    clock.setTime(-20);
    QCOMPARE(clock.time(), 0);
    clock.setTime(800);
    QCOMPARE(changed.count(), 3);

    // A shorter timeline pulls the time in; a negative one is empty.
    clock.setDuration(600);
    QCOMPARE(clock.time(), 600);
    QCOMPARE(changed.last().at(0).toInt(), 600);
    clock.setDuration(-5);
    QCOMPARE(clock.duration(), 0);
    QCOMPARE(clock.time(), 0);
}

void tst_PlaybackClock::stopsAtTheEnd()
{
    PlaybackClock clock;
    clock.setDuration(120);
    QSignalSpy playing(&clock, &PlaybackClock::playingChanged);
    clock.play();
    QVERIFY(clock.isPlaying());
    QTRY_VERIFY_WITH_TIMEOUT(!clock.isPlaying(), 20000);
    QCOMPARE(clock.time(), 120);
    QCOMPARE(playing.count(), 2);
    QCOMPARE(playing.last().at(0).toBool(), false);
}

void tst_PlaybackClock::playingAtTheEndStartsOver()
{
    PlaybackClock clock;
    clock.setDuration(5000);
    clock.setTime(5000);
    QSignalSpy changed(&clock, &PlaybackClock::timeChanged);
    clock.play();
    QVERIFY(clock.isPlaying());
    QCOMPARE(changed.value(0).value(0).toInt(), 0);
    QVERIFY(clock.time() < 5000);
    clock.togglePlaying();
    QVERIFY(!clock.isPlaying());
}

void tst_PlaybackClock::loopingStartsOver()
{
    PlaybackClock clock;
    clock.setDuration(100);
    clock.setLooping(true);
    clock.setTime(60);
    int previous = clock.time();
    bool wrapped = false;
    connect(&clock, &PlaybackClock::timeChanged, this, [&](int time) {
        if (time < previous)
            wrapped = true;
        previous = time;
    });
    clock.play();
    QTRY_VERIFY_WITH_TIMEOUT(wrapped, 20000);
    QVERIFY(clock.isPlaying());
    QVERIFY(clock.time() < 100);
    clock.pause();
}

QTEST_GUILESS_MAIN(tst_PlaybackClock)
#include "tst_playbackclock.moc"
