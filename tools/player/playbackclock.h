// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_PLAYBACKCLOCK_H
#define SVGSTAGE_PLAYBACKCLOCK_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

/// The player's clock: a time in milliseconds between 0 and a duration that
/// advances with the wall clock while playing, and stops at the end or starts
/// over when looping.
class PlaybackClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int time READ time WRITE setTime NOTIFY timeChanged)
    Q_PROPERTY(int duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(bool playing READ isPlaying WRITE setPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool looping READ isLooping WRITE setLooping)
public:
    explicit PlaybackClock(QObject *parent = nullptr);

    int time() const;
    /// Moves to \a time, clamped into 0 to duration(); playing continues from there.
    void setTime(int time);

    int duration() const;
    /// A negative duration counts as 0; the time is clamped into the new range.
    void setDuration(int duration);

    bool isPlaying() const;
    /// Playing at the end of a timeline that does not loop starts it over.
    void setPlaying(bool playing);
    void play();
    void pause();
    void togglePlaying();

    bool isLooping() const;
    void setLooping(bool looping);

Q_SIGNALS:
    void timeChanged(int time);
    void durationChanged(int duration);
    void playingChanged(bool playing);

private:
    void tick();
    void restartFrom(int time);

    QTimer m_timer;
    QElapsedTimer m_elapsed;
    // The time at which m_elapsed was last started.
    qint64 m_startTime = 0;
    int m_time = 0;
    int m_duration = 0;
    bool m_looping = false;
};

#endif // SVGSTAGE_PLAYBACKCLOCK_H
