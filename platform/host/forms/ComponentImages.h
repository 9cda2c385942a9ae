// The picture of the component palette (the main window's PaletteImages)
// that stands for a component's class.
#pragma once

class TComponent;

int PaletteImageOf(const TComponent* component);
