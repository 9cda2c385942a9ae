/*
 * Registers the properties through which a walk finds its way from one fixture object to the next.
 * Plain pointers are published as fields, while owned objects go through getters that hand out a
 * raw pointer and keep the ownership.
 */
#include "GraphFixture.h"

#include "ClassBuilder.h"

#include <cstdio>

IMPLEMENT_CLASS(TBenchLinkSettings, BenchGraph)
{
    p.Property("Target", &TBenchLinkSettings::FTarget);
    p.Property("NextSettings", &TBenchLinkSettings::Next);
    p.Property("Note", &TBenchLinkSettings::FNote);
}

IMPLEMENT_CLASS(TBenchLink, BenchGraph)
{
    p.Property("Target", &TBenchLink::FTarget);
    p.Property("Control", &TBenchLink::FControl);
    p.Property("LinkSettings", &TBenchLink::Data);
    p.Property("Caption", &TBenchLink::FCaption);
}

IMPLEMENT_CLASS(TBenchGroup, BenchGraph) { p.Property("Current", &TBenchGroup::FCurrent); }

IMPLEMENT_CLASS(TBenchModule, BenchGraph) { p.Property("Primary", &TBenchModule::FPrimary); }

IMPLEMENT_CLASS(TBenchWide, BenchGraph)
{
    for (int i = 0; i < RefCount; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "Ref%02d", i);
        // All the properties share one getter and setter, and the index picks the slot: i = 7
        // publishes Ref07 over FRefs[7].
        p.Property(name, &TBenchWide::Ref, &TBenchWide::SetRef).Index(i);
    }
}

IMPLEMENT_CLASS(TBenchRoot, BenchGraph)
{
    p.Property("MainForm", &TBenchRoot::FMainForm);
    p.Property("Settings", &TBenchRoot::Settings);
}
