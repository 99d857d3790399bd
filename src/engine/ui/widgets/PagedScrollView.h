#pragma once

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/events/PointerHandlers.h"

namespace kvl {

class GameObject;
class RectTransform;

// A row of pages of the window's width that always comes to rest on one page.
class PagedScrollView : public Behaviour, public IDragHandler {
public:
    /// Raised with the new page index when the current page changes.
    Event<int> PageChanged;
    /// The row holding the pages as children.
    Ref<RectTransform> content;

    /// Detaches every page (they become roots of the scene) and hands them back in order.
    void RemoveAllPages(std::vector<GameObject*>& pages);
    /// Adds a page at the end of the row.
    void AddPage(GameObject& page);
    /// Number of pages.
    int pageCount() const;
    /// Moves to a page, clamped to the pages; no event when it does not change.
    void GoToPage(int page);
    /// The current page's index.
    int CurrentPage() const { return currentPage_; }

    void OnDrag(const PointerEventData& event) override;
    /// Snaps to the page nearest to where the drag left the row.
    void OnEndDrag(const PointerEventData& event) override;
    /// Takes "content" (a child path).
    void ApplyDescription(const nlohmann::json& properties) override;
    void Awake() override;
    /// Looks the described paths up again: a live object gets its children after its components.
    void Start() override { Awake(); }

private:
    float pageWidth() const;
    void Place();
    int currentPage_ = 0;
    std::string contentPath_;
};

}  // namespace kvl
