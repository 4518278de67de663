// A subsystem's adjustment windows checked against a table of what each row must say: name, the
// screen it adjusts, caption, every entry in its order with the file it edits (a layout in rpt/
// while the box is unticked, else a program as the program folder holds it) and the message for a
// missing program, and the layout box with the layout it picks when ticked; a member's layout
// groups with the layout of every combination of their options.
#pragma once
#include "core/settings.h"
#include "framework/adjust_rules.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace deruriro::framework::testing {

struct ExpectedEntry {
    const char* label;
    const char* file;
    const char* missing; // blank for a layout: the layout editor opens on any name
};

struct ExpectedWindow {
    const char* window;
    const char* screen;
    const char* caption;
    std::vector<ExpectedEntry> entries;
    const char* boxCaption; // blank: no box
    const char* boxLayout;
};

inline void expectWindows(const std::vector<AdjustWindowDef>& windows, const std::vector<ExpectedWindow>& expected)
{
    ASSERT_EQ(windows.size(), expected.size());
    for (size_t i = 0; i < windows.size(); ++i) {
        const AdjustWindowDef& w = windows[i];
        const ExpectedWindow& e = expected[i];
        SCOPED_TRACE(e.window);
        EXPECT_EQ(w.name, QString::fromUtf8(e.window));
        EXPECT_EQ(w.screen, QString::fromUtf8(e.screen));
        EXPECT_EQ(w.caption, QString::fromUtf8(e.caption));
        // The start program edited is the one the adjusted screen runs, "Scr_" + its form name in any case.
        EXPECT_EQ(adjustProgramName(w, AdjustEntry::Screen, {}).compare(u"Scr_"_qs + w.screen, Qt::CaseInsensitive), 0);
        QStringList shown, wanted;
        for (const AdjustOption& o : w.options) {
            const bool layout = o.entry == AdjustEntry::Report;
            // A report screen hands the window its own form name.
            // A member with groups: the layout its groups start at.
            static const core::Settings noSettings;
            const QString file = layout ? adjustLayout(w, false, adjustGroupStarts(w), noSettings)
                                        : shownProgramPath(adjustProgramName(w, o, w.screen));
            const core::Message missing = layout ? core::Message{} : missingProgramMessage(o, file);
            if (!layout) {
                EXPECT_EQ(missing.kind, core::MessageKind::Information) << file.toStdString();
            }
            shown << o.label + u" | "_qs + file + u" | "_qs + missing.text;
        }
        for (const ExpectedEntry& x : e.entries)
            wanted << QString::fromUtf8(x.label) + u" | "_qs + QString::fromUtf8(x.file) + u" | "_qs + QString::fromUtf8(x.missing);
        EXPECT_EQ(shown, wanted);
        EXPECT_EQ(w.layoutBox ? w.layoutBox->caption : QString(), QString::fromUtf8(e.boxCaption));
        EXPECT_EQ(w.layoutBox ? adjustLayout(w, true) : QString(), QString::fromUtf8(e.boxLayout));
    }
}

struct ExpectedGroup {
    const char* caption;
    QStringList options;
    int start;
};

// The groups of `window` as listed, and the layout of every combination of their options, the
// first group's option changing slowest: {1,1}, {1,2}, {2,1} … for two groups.
inline void expectLayoutGroups(const AdjustWindowDef& window, const std::vector<ExpectedGroup>& groups,
                               const core::Settings& settings, const QStringList& layouts)
{
    SCOPED_TRACE(window.name.toStdString());
    ASSERT_EQ(window.layoutGroups.size(), groups.size());
    QStringList combos;
    std::vector<int> chosen(groups.size(), 1);
    for (size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(window.layoutGroups[i].caption, QString::fromUtf8(groups[i].caption));
        EXPECT_EQ(window.layoutGroups[i].options, groups[i].options);
        EXPECT_EQ(window.layoutGroups[i].start, groups[i].start);
    }
    while (!groups.empty()) {
        combos << adjustLayout(window, false, chosen, settings);
        size_t g = groups.size();
        while (g > 0 && chosen[g - 1] == int(groups[g - 1].options.size()))
            chosen[--g] = 1;
        if (g == 0)
            break;
        ++chosen[g - 1];
    }
    if (groups.empty())
        combos << adjustLayout(window, false, {}, settings);
    EXPECT_EQ(combos, layouts);
}

} // namespace deruriro::framework::testing
