/*
 * Takes over a plain Down or Up while nothing is selected; in every other case it returns false
 * and leaves the view as it was.
 */
#include "ViewKeys.h"

#include <QAbstractItemView>
#include <QKeyEvent>

bool SelectFirstRow(QAbstractItemView& view, const QKeyEvent& event)
{
    if (event.key() != Qt::Key_Down && event.key() != Qt::Key_Up) return false;
    // Arrows on the numeric pad carry KeypadModifier, so that one is let through.
    if (event.modifiers() & ~Qt::KeypadModifier) return false;
    const QAbstractItemModel* model = view.model();
    const QItemSelectionModel* selection = view.selectionModel();
    if (!model || !selection || selection->hasSelection()) return false;
    const QModelIndex first = model->index(0, 0);
    if (!first.isValid()) return false;
    view.setCurrentIndex(first);
    view.scrollTo(first);
    return true;
}
