#pragma once

#include "document/WorkspaceRecovery.h"

#include "DocumentTestSupport.h"
#include "OtherProcesses.h"

#include <gtest/gtest.h>

#include <memory>

// A document file "story.bnl" in `dir` whose root page holds `text`.
inline QString savedDocument(const QString& dir, const QString& text) {
    OpenDocumentFixture d;
    d.session.textPage().setPlainText(text);
    const QString path = dir + QStringLiteral("story.bnl");
    EXPECT_TRUE(d.file.SaveDocument(path));
    return path;
}

// The text of the root page of the document file `path`.
inline QString rootText(const QString& path) {
    OpenDocumentFixture d;
    EXPECT_TRUE(d.file.OpenDocument(path));
    return d.session.textPage().toPlainText();
}

// The window's document with its recovery keeper.
struct KeptDocument : OpenDocumentFixture {
    WorkspaceRecovery::Keeper keeper{session, pages, file};
};

// Makes the marker of `root` name `owner`, as if that program had left the workspace.
inline void markAsLeftBy(const QString& root, const ProcessIdentity& owner) {
    WorkspaceRecovery::Marker marker;
    ASSERT_TRUE(WorkspaceRecovery::readMarker(root, &marker, nullptr));
    marker.owner = owner;
    ASSERT_TRUE(WorkspaceRecovery::writeMarker(root, marker, nullptr));
}

// A program that was killed while `text` was typed into the first page of the document at
// `path` (empty: a document never saved): its workspace root, left in the temporary folder.
inline QString workspaceOfAKilledProgram(const QString& path, const QString& text) {
    auto left = std::make_unique<KeptDocument>();
    if (!path.isEmpty()) {
        EXPECT_TRUE(left->file.OpenDocument(path));
    }
    left->session.textPage().setPlainText(text);
    left->session.setModified(true);
    left->keeper.storeNow();
    const QString root = left->session.workspaceRoot();
    // Killed: nothing of the close path runs, the workspace stays.
    left->session.setWorkspaceRoot({});
    left->session.setWorkDir({});
    left.reset();
    markAsLeftBy(root, endedProcess());
    return root;
}
