/*
 * Lays pages side by side under a content rectangle and shows one by shifting that rectangle left
 * by whole page widths. Dragging moves the content freely, and the end of a drag snaps it to the
 * nearest page through GoToPage. The page width is this object's own current width, and most
 * operations do nothing while there is no content.
 */
#include "engine/ui/widgets/PagedScrollView.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/object/ComponentRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/scene/DescriptionReader.h"
#include "engine/ui/canvas/RectTransform.h"

namespace kvl {

KVL2_REGISTER_COMPONENT(PagedScrollView);

float PagedScrollView::pageWidth() const { return gameObject().UseTransform<RectTransform>().rect().width; }

int PagedScrollView::pageCount() const { return content ? content->childCount() : 0; }

void PagedScrollView::RemoveAllPages(std::vector<GameObject*>& pages) {
    if (!content) return;
    // Each detached page leaves the child list, so index 0 is the next one and the pages are
    // handed over in order.
    while (content->childCount() > 0) {
        Transform& page = content->GetChild(0);
        page.SetParent(nullptr, false);
        pages.push_back(&page.gameObject());
    }
    // Reset without raising PageChanged.
    currentPage_ = 0;
    Place();
}

void PagedScrollView::AddPage(GameObject& page) {
    if (!content) return;
    page.transform().SetParent(content.get(), false);
    if (auto* rect = dynamic_cast<RectTransform*>(&page.transform())) {
        // Page i sits at i page widths along the row.
        float width = pageWidth();
        // Both anchors lie on the left edge and span the full height, so the x of sizeDelta is the
        // width itself and a y of 0 matches the parent's height.
        rect->set_anchorMin(Vector2(0, 0));
        rect->set_anchorMax(Vector2(0, 1));
        rect->set_pivot(Vector2(0, 0.5f));
        rect->set_sizeDelta(Vector2(width, 0));
        // The page is already a child here, hence the minus one: at width 300 the third page lands
        // at 600.
        rect->set_anchoredPosition(Vector2(width * static_cast<float>(pageCount() - 1), 0));
        rect->SyncLocalPosition();
    }
}

void PagedScrollView::GoToPage(int page) {
    int count = pageCount();
    int clamped = count == 0 ? 0 : std::clamp(page, 0, count - 1);
    if (clamped == currentPage_) {
        // Placing again even on the same page brings the content back after a short drag.
        Place();
        return;
    }
    currentPage_ = clamped;
    Place();
    PageChanged.Invoke(currentPage_);
}

void PagedScrollView::Place() {
    if (!content) return;
    content->set_anchoredPosition(
        Vector2(-pageWidth() * static_cast<float>(currentPage_), content->anchoredPosition().y));
    content->SyncLocalPosition();
}

void PagedScrollView::OnDrag(const PointerEventData& event) {
    if (!content) return;
    // The pointer's movement is divided by the parent's scale: a delta of 30 under scale 2 moves
    // the content by 15. A zero scale would divide by zero, so the raw delta is used.
    Vector3 s = content->parent() ? content->parent()->lossyScale() : Vector3::one;
    float dx = s.x != 0 ? event.delta.x / s.x : event.delta.x;
    content->set_anchoredPosition(content->anchoredPosition() + Vector2(dx, 0));
    content->SyncLocalPosition();
}

void PagedScrollView::OnEndDrag(const PointerEventData&) {
    if (!content) return;
    float width = pageWidth();
    // At width 300 an x of -460 gives 1.53 and so page 2. Results past either end are clamped by
    // GoToPage.
    int nearest = width > 0 ? static_cast<int>(std::lround(-content->anchoredPosition().x / width)) : 0;
    GoToPage(nearest);
}

void PagedScrollView::ApplyDescription(const nlohmann::json& properties) {
    contentPath_ = description::Value(properties, "content", contentPath_);
}

void PagedScrollView::Awake() {
    // A content that is already set takes precedence over the described path.
    if (!content && !contentPath_.empty())
        if (Transform* t = transform().Find(contentPath_)) content = &t->gameObject().UseTransform<RectTransform>();
}

}  // namespace kvl
