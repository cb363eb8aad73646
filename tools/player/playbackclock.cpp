// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#include "playbackclock.h"

#include <algorithm>

namespace {

// About sixty frames a second; each frame renders the picture anew while it
// plays, so a faster timer would only queue up work.
constexpr int FrameInterval = 16;

} // namespace

PlaybackClock::PlaybackClock(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(FrameInterval);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &PlaybackClock::tick);
}

int PlaybackClock::time() const
{
    return m_time;
}

void PlaybackClock::setTime(int time)
{
    time = std::clamp(time, 0, m_duration);
    if (isPlaying())
        restartFrom(time);
    if (time == m_time)
        return;
    m_time = time;
    Q_EMIT timeChanged(m_time);
}

int PlaybackClock::duration() const
{
    return m_duration;
}

void PlaybackClock::setDuration(int duration)
{
    duration = std::max(duration, 0);
    if (duration == m_duration)
        return;
    m_duration = duration;
    Q_EMIT durationChanged(m_duration);
    if (m_time > m_duration)
        setTime(m_duration);
}

bool PlaybackClock::isPlaying() const
{
    return m_timer.isActive();
}

void PlaybackClock::setPlaying(bool playing)
{
    if (playing == isPlaying())
        return;
    if (playing) {
        if (m_time >= m_duration && m_duration > 0) {
            m_time = 0;
            Q_EMIT timeChanged(m_time);
        }
        restartFrom(m_time);
        m_timer.start();
    } else {
        m_timer.stop();
    }
    Q_EMIT playingChanged(playing);
}

void PlaybackClock::play()
{
    setPlaying(true);
}

void PlaybackClock::pause()
{
    setPlaying(false);
}

void PlaybackClock::togglePlaying()
{
    setPlaying(!isPlaying());
}

bool PlaybackClock::isLooping() const
{
    return m_looping;
}

void PlaybackClock::setLooping(bool looping)
{
    m_looping = looping;
}

void PlaybackClock::restartFrom(int time)
{
    m_startTime = time;
    m_elapsed.start();
}

void PlaybackClock::tick()
{
    // Measured from the wall clock rather than counted in timer intervals, so
    // a slow frame delays the picture but never slows it down.
    qint64 time = m_startTime + m_elapsed.elapsed();
    if (time >= m_duration) {
        if (m_looping && m_duration > 0) {
            time %= m_duration;
            restartFrom(int(time));
        } else {
            m_time = m_duration;
            Q_EMIT timeChanged(m_time);
            pause();
            return;
        }
    }
    if (int(time) == m_time)
        return;
    m_time = int(time);
    Q_EMIT timeChanged(m_time);
}
