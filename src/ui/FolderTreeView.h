// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTreeView>

#include <memory>

class QAbstractFileIconProvider;
class QFileSystemModel;

// The folder tree `ftv`: the folders of the file system, from the root. Selecting a
// folder (a click, the keyboard, or SelectFolder) reports it with folderSelected.
class FolderTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit FolderTreeView(QWidget *parent = nullptr);
    ~FolderTreeView() override;

    // Makes a folder the selected one, opening the tree down to it. False, and the
    // selection unchanged, when the folder does not exist.
    bool SelectFolder(const QString &path);
    // Scrolls the selected folder into the middle of the tree, its name in view.
    void revealSelection();
    // The path of the selected folder; empty when none is selected.
    QString selectedFolder() const;
    QFileSystemModel *folderModel() const { return m_model; }

signals:
    void folderSelected(const QString &path);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QFileSystemModel *m_model;
    std::unique_ptr<QAbstractFileIconProvider> m_icons; // outlives the model, which uses it
    bool m_changedByPress = false;
    bool m_revealing = false; // the selected folder is kept in view while folders load
    class QTimer *m_revealTimer = nullptr;
    void stopRevealing();
};
