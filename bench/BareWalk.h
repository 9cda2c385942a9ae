// The floor under the browser's tree: a walk over the same graph that visits
// what RebuildTree visits with every view toggle on and reads what it reads
// (the owned components of each component, the class-typed properties of
// each object through TCClassesPropInfoList, ObjectValue, NodeCaption and
// ComponentCaption), and builds nothing.
#pragma once

class TObject;
class TComponent;

struct TWalkCount {
    // The lines a tree of the walk would have that carry an object.
    long Objects = 0;
    // Bytes of text made for them, so that none of it is optimised away.
    long TextBytes = 0;
    // Windowed controls among them.
    long WindowedControls = 0;
};

TWalkCount BareWalk(TComponent* root);
