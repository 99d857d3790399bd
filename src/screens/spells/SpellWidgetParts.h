#pragma once

// Builders of the spell widgets' layouts with the child names the widgets look up: the spells tab's category
// strip, tree, details and bindings dialog, and the read-only spell tile and popup other screens show.

namespace kvl {

class GameObject;
class HeroSpellBindingsDialog;
class HeroSpellCategoriesListPanel;
class HeroSpellDetailsPanel;
class HeroSpellsTreePanel;
class SpellDetailsPanel;
class SpellIconPanel;

namespace widget_parts {

/// The strip of spell categories.
HeroSpellCategoriesListPanel& SpellCategoriesPart(GameObject& parent);
/// The tree: the spell-point count, the icon grid, the line grid over it, and their templates.
HeroSpellsTreePanel& SpellTreePart(GameObject& parent);
/// The bindings dialog, hidden, with one button per action button.
HeroSpellBindingsDialog& SpellBindingsDialogPart(GameObject& parent);
/// The spell details with the learn buttons, their locked twins, the binding button and its dialog.
HeroSpellDetailsPanel& HeroSpellDetailsPart(GameObject& parent);
/// The read-only spell tile.
SpellIconPanel& SpellIconPart(GameObject& parent);
/// The read-only spell popup, hidden.
SpellDetailsPanel& SpellDetailsWindowPart(GameObject& parent);

}  // namespace widget_parts
}  // namespace kvl
