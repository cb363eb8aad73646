// SPDX-FileCopyrightText: 2026 The svgstage developers
// SPDX-License-Identifier: LGPL-3.0-or-later
#ifndef SVGSTAGE_PLAYERWINDOW_H
#define SVGSTAGE_PLAYERWINDOW_H

#include <QImage>
#include <QMainWindow>

class PictureStage;
class PictureView;
class PlaybackClock;
class QAction;
class QSplitter;
class QLabel;
class QMenu;
class RecentFiles;
class StylePanel;
class TransportBar;

/// The player's main window: the picture in a zoomable view, the playback
/// controls below it and the style and picture panel beside it. Every failure
/// to show a picture is told in the view, in the window itself.
class PlayerWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PlayerWindow(QWidget *parent = nullptr);
    ~PlayerWindow() override;

    /// Shows the picture in \a path from its start. False when the file
    /// cannot be read or is not a picture the renderer accepts; the view then
    /// says why and shows no picture.
    bool openFile(const QString &path);
    /// Reads the current file again, keeping the time, duration, speed and zoom.
    bool reload();
    void closePicture();
    /// The file shown, or the one that failed to open; empty before any.
    QString currentFile() const;

    /// Writes the picture with its current style and points as SVG text. On
    /// failure the status bar says why.
    bool exportSvg(const QString &path);
    /// Writes the current frame as PNG at the view's zoom.
    bool saveFrame(const QString &path);
    /// The current frame of the picture at \a scale pixels per picture unit,
    /// without point handles; a null image when no picture is shown.
    QImage renderFrame(qreal scale) const;

    /// The display duration a newly opened picture gets: its animation at
    /// \a speed, one second to hold the full picture, and at least 3 s.
    static int defaultDuration(int documentDuration, double speed);

    PictureStage *stage() const { return m_stage; }
    PictureView *view() const { return m_view; }
    PlaybackClock *clock() const { return m_clock; }
    TransportBar *transport() const { return m_transport; }
    StylePanel *stylePanel() const { return m_stylePanel; }
    RecentFiles *recentFiles() const { return m_recentFiles; }
    QLabel *infoLabel() const { return m_info; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createActions();
    void createMenus();
    void createPanels();
    void restoreSettings();

    bool showFile(const QString &path, bool keepTimeline);
    void showFailure(const QString &title, const QString &detail);
    void showEmptyState();
    void pictureChanged();
    void showTime(int time);
    void applyDuration(int duration);
    void applySpeed(double speed);
    void updateMapping();
    void updateInfo();
    void updateTitle();
    void updateActions();
    void updateRecentMenu();
    void showZoom(qreal zoom);
    void showPointMoved(int index, const QPointF &pos);
    void step(int milliseconds);

    void chooseFile();
    void chooseExportFile();
    void chooseFrameFile();
    void showAbout();
    QString dialogFolder() const;
    void rememberFolder(const QString &path);

    PictureStage *m_stage;
    PictureView *m_view;
    PlaybackClock *m_clock;
    TransportBar *m_transport;
    StylePanel *m_stylePanel;
    RecentFiles *m_recentFiles;
    QLabel *m_info = nullptr;
    QLabel *m_zoomLabel = nullptr;
    QMenu *m_recentMenu = nullptr;
    QSplitter *m_splitter = nullptr;
    QAction *m_panelAction = nullptr;
    QString m_path;
    // The display duration follows the speed until the user sets one.
    bool m_durationEdited = false;

    QAction *m_openAction = nullptr;
    QAction *m_reloadAction = nullptr;
    QAction *m_exportAction = nullptr;
    QAction *m_frameAction = nullptr;
    QAction *m_closeAction = nullptr;
    QAction *m_quitAction = nullptr;
    QAction *m_zoomInAction = nullptr;
    QAction *m_zoomOutAction = nullptr;
    QAction *m_fitAction = nullptr;
    QAction *m_actualSizeAction = nullptr;
    QAction *m_playAction = nullptr;
    QAction *m_loopAction = nullptr;
    QAction *m_startAction = nullptr;
    QAction *m_endAction = nullptr;
    QAction *m_backAction = nullptr;
    QAction *m_forwardAction = nullptr;
    QAction *m_resetStyleAction = nullptr;
    QAction *m_aboutAction = nullptr;
};

#endif // SVGSTAGE_PLAYERWINDOW_H
