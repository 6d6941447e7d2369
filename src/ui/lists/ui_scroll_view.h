/*
 * Every way of adding a row ends in registerItem, which applies the element size and stores the
 * row in mItemList or, with bUseKey, in mItemMap. Initialize finds the holder and the scroll view
 * and settles the style; the other methods look the holder up again by its id through holder() and
 * do nothing when it is gone. The layout setters likewise act only on a layout group that is
 * present, so they have no effect before Initialize has run.
 */
#pragma once
// A list of UI item rows inside a scroll view, made from data: the template
// "UIScrollView" holds "ScrollRect" and the rows' holder "ItemsList", whose
// layout group (vertical, horizontal or grid, added by the style when the
// template has none) places the rows. Rows live in a list, or in a map by
// object name (bUseKey). Made like any item, with an optional style:
//   auto list = UIItem::Make<UIScrollView<Row>>(parent, "", eUIScrollViewStyle::grid);

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "platform/anim/tweens.h"
#include "platform/canvas/content_size_fitter.h"
#include "platform/canvas/grid_layout_group.h"
#include "platform/canvas/horizontal_layout_group.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/scroll_rect.h"
#include "platform/canvas/vertical_layout_group.h"
#include "platform/scene/world.h"
#include "ui/ui_item.h"

namespace qv::game {

// Decides which layout group a bare template receives and along which axis the view scrolls.
enum class eUIScrollViewStyle { horizontal = 0, vertical = 1, grid = 2 };

// T must offer what a UI item offers plus SetData for each data type used, and needs a default
// constructor, because reusable builds a T to ask for its template name. Rows are held by shared
// pointers, so a row that a caller keeps outlives its removal from the list.
template <class T>
class UIScrollView : public UIItem {
  public:
    explicit UIScrollView(eUIScrollViewStyle style = eUIScrollViewStyle::vertical) : style(style) {}

    std::string PrefabName() const override { return "UIScrollView"; }

    // Only a wish until Initialize runs: a layout group already in the template overrides it.
    eUIScrollViewStyle style;
    // To be chosen before the first row is added. A row is stored in one container only, and
    // lookups read the one this flag names, so rows added under the other setting would not be
    // found.
    bool bUseKey = false;

    // A new row under "ItemsList" with this data (named `name` when given).
    template <class D>
    std::shared_ptr<T> AddItem(const D& data, const std::string& name = {}) {
        // An empty parameter tuple means T's default constructor.
        return AddItem(data, std::tuple<>{}, name);
    }
    // The same, made by the constructor of T that takes these parameters.
    template <class D, class... A>
    std::shared_ptr<T> AddItem(const D& data, std::tuple<A...> params,
                               const std::string& name = {}) {
        Object* items = holder();
        if (!items) return nullptr;
        // Unpacks the tuple into separate constructor arguments, which follow the parent and the
        // name.
        auto item = std::apply(
            [&](auto&&... args) {
                return UIItem::Make<T>(items, name, std::forward<decltype(args)>(args)...);
            },
            std::move(params));
        // The data goes in before the row is registered, so the row is already filled when
        // registerItem sets its size.
        item->SetData(data);
        registerItem(item);
        return item;
    }
    // An existing object as a row.
    template <class D>
    std::shared_ptr<T> AddItem(const D& data, Object* in_self, Object* Parent,
                               const std::string& name = {}) {
        // The row takes over in_self instead of making an object from the template, and the caller
        // names the parent, so the holder is not consulted.
        auto item = UIItem::MakeOn<T>(in_self, Parent, name);
        item->SetData(data);
        registerItem(item);
        return item;
    }
    // An existing row, moved under "ItemsList" (closed when there is none).
    template <class D>
    void AddItem(const std::shared_ptr<T>& item, const D& data) {
        Object* items = holder();
        if (!items) {
            item->Close();
            return;
        }
        // The row changes parent before it gets its data, so SetData already runs with the row in
        // its new place.
        if (Object* o = item->SelfObject()) o->setParent(items, false);
        item->SetData(data);
        registerItem(item);
    }
    // One row per element; children of "ItemsList" named like T (or T's name
    // plus "(Clone)") at the same positions are reused.
    template <class D>
    void AddItems(const std::vector<D>& list, bool findExistObject = true) {
        addRows(list, findExistObject, false);
    }
    // The array form also takes a child whose name contains T's name.
    template <class D, std::size_t N>
    void AddItems(const D (&array)[N]) {
        addRows(std::span<const D>(array), true, true);
    }

    void Clear() {
        // Empties the holder completely, including children that were never registered as rows.
        // The loop runs over a copy of the child list because detaching a child changes the
        // original.
        if (Object* items = holder())
            for (Object* child : std::vector<Object*>(items->children())) {
                // Detached first, so the holder no longer counts the child whenever the
                // destruction takes effect.
                child->setParent(nullptr, true);
                child->world().destroy(*child);
            }
        mItemList.clear();
        mItemMap.clear();
    }
    void RemoveAt(int pos) { RemoveRange(pos, 1); }
    // From pos, count rows (0: to the end), clamped to the list.
    void RemoveRange(int pos, int count) {
        // Keyed rows have no position, so the call does nothing for them, nor for a start outside
        // the list.
        if (bUseKey || pos < 0 || pos >= static_cast<int>(mItemList.size())) return;
        // With 5 rows, pos 3 and count 4 the end is min(7, 5) = 5, so rows 3 and 4 go; with count
        // 0 the end is 5 as well.
        int end = count <= 0 ? static_cast<int>(mItemList.size())
                             : std::min(pos + count, static_cast<int>(mItemList.size()));
        // Rows are closed while the list still holds them; only then are the entries dropped.
        for (int i = pos; i < end; ++i) mItemList[static_cast<std::size_t>(i)]->Close();
        mItemList.erase(mItemList.begin() + pos, mItemList.begin() + end);
    }
    // Looks in both containers, so it works with or without bUseKey. A row that is in neither is
    // still closed.
    void Remove(const std::shared_ptr<T>& item) {
        if (!item) return;
        item->Close();
        std::erase(mItemList, item);
        std::erase_if(mItemMap, [&](const auto& kv) { return kv.second == item; });
    }
    // With keys the name must match exactly and at most one row goes. Without keys case is ignored
    // and every row of that name goes.
    void Remove(const std::string& name) {
        if (bUseKey) {
            auto it = mItemMap.find(name);
            if (it == mItemMap.end()) return;
            it->second->Close();
            mItemMap.erase(it);
            return;
        }
        std::erase_if(mItemList, [&](const std::shared_ptr<T>& item) {
            Object* o = item->SelfObject();
            // Rows whose object is gone have no name to compare and stay in the list.
            if (!o || !sameIgnoringCase(o->name(), name)) return false;
            item->Close();
            return true;
        });
    }

    // The name must match exactly in both modes, unlike in Remove. Without keys the first of
    // several rows with the same name is returned.
    std::shared_ptr<T> GetItem(const std::string& name) const {
        if (bUseKey) {
            auto it = mItemMap.find(name);
            return it == mItemMap.end() ? nullptr : it->second;
        }
        for (const auto& item : mItemList)
            if (Object* o = item->SelfObject(); o && o->name() == name) return item;
        return nullptr;
    }
    // Gives -1 for a row not in the list, and for any row when keys are used, since a map has no
    // row positions.
    int IndexOf(const std::shared_ptr<T>& item) const {
        if (bUseKey) return -1;
        auto it = std::find(mItemList.begin(), mItemList.end(), item);
        return it == mItemList.end() ? -1 : static_cast<int>(it - mItemList.begin());
    }
    int ItemCount() const { return static_cast<int>(bUseKey ? mItemMap.size() : mItemList.size()); }
    // Rows stored by key do not appear here.
    const std::vector<std::shared_ptr<T>>& itemList() const { return mItemList; }
    ScrollRect* scrollRect() const { return mScrollRect.get(); }

    void SetElementSize(glm::vec2 size) {
        // Kept for registerItem, which gives it to rows added from now on. Rows already present
        // change only through a grid's cell size.
        mElementSize = size;
        if (auto* grid = layoutOf<GridLayoutGroup>()) grid->cellSize = size;
    }
    void SetElementSpacing(glm::vec2 spacing) {
        // Whichever group is present takes its part: a grid both values, a vertical list y and a
        // horizontal one x.
        if (auto* grid = layoutOf<GridLayoutGroup>()) grid->spacing = spacing;
        if (auto* v = layoutOf<VerticalLayoutGroup>()) v->spacing = spacing.y;
        if (auto* h = layoutOf<HorizontalLayoutGroup>()) h->spacing = spacing.x;
    }
    void SetPadding(float left, float right, float top, float bottom) {
        // Asks for the common base type, as the padding belongs to every kind of layout group.
        if (auto* g = layoutOf<LayoutGroup>()) g->padding = {left, right, top, bottom};
    }
    void SetConstraint(GridLayoutGroup::Constraint constraint, int count) {
        if (auto* grid = layoutOf<GridLayoutGroup>()) {
            grid->constraint = constraint;
            grid->constraintCount = count;
        }
    }
    void SetAnchoredPos(glm::vec2 pos) {
        if (Object* items = holder()) RectTransform::of(*items).setAnchoredPosition(pos);
    }
    // Around a batch of rows: the fitter is off while they are added.
    void BeginUpdate() {
        if (auto* f = fitter()) f->setEnabled(false);
    }
    void EndUpdate() {
        // Switches the fitter on whatever its state was before BeginUpdate. Pairs do not nest: the
        // first EndUpdate already ends the batch.
        if (auto* f = fitter()) f->setEnabled(true);
    }
    // Tweens the vertical position to pos over duration seconds.
    void Roll(float pos, float duration, std::function<void()> onComplete = {}) {
        ScrollRect* s = mScrollRect.get();
        if (!s) return;
        // The tween can outlast the scroll view, so its functions hold a weak reference: once the
        // view is gone, reading gives 0 and writing does nothing.
        Ref<ScrollRect> ref(s);
        auto tween = s->world().service<Tweens>().to(
            [ref] { return ref ? ref->verticalNormalizedPosition() : 0.0f; },
            [ref](float v) {
                if (ref) ref->setVerticalNormalizedPosition(v);
            },
            pos, duration);
        tween.setTarget(*s);
        if (onComplete) tween.onComplete(std::move(onComplete));
    }
    // One waiting row is enough. Both containers are searched, whatever bUseKey says.
    bool IsWaitingRequestReturn() const override {
        for (const auto& item : mItemList)
            if (item->IsWaitingRequestReturn()) return true;
        for (const auto& [name, item] : mItemMap)
            if (item->IsWaitingRequestReturn()) return true;
        return false;
    }

  protected:
    bool Initialize() override {
        Object* items = Control("ItemsList");
        Object* scroll = Control("ScrollRect");
        // The id is kept in place of a pointer, so that a destroyed holder is noticed at the next
        // lookup.
        mItems = items ? items->id() : ObjectId{};
        mScrollRect = scroll ? scroll->getComponent<ScrollRect>() : nullptr;
        if (items) {
            // The template's own group wins over the style given to the constructor, and style is
            // corrected to match; only a holder without any of the three gets a new group. A
            // vertical style made on a grid template therefore ends as grid.
            if (items->getComponent<GridLayoutGroup>())
                style = eUIScrollViewStyle::grid;
            else if (items->getComponent<HorizontalLayoutGroup>())
                style = eUIScrollViewStyle::horizontal;
            else if (items->getComponent<VerticalLayoutGroup>())
                style = eUIScrollViewStyle::vertical;
            else if (style == eUIScrollViewStyle::grid)
                items->addComponent<GridLayoutGroup>();
            else if (style == eUIScrollViewStyle::horizontal)
                items->addComponent<HorizontalLayoutGroup>();
            else
                items->addComponent<VerticalLayoutGroup>();
            // With a fitter the holder grows with its rows, which gives the scroll view its
            // scrolling range.
            if (auto* f = items->getComponent<ContentSizeFitter>()) {
                f->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
                f->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
            }
            RectTransform::of(*items).setAnchoredPosition({0, 0});
        }
        if (ScrollRect* s = mScrollRect.get()) {
            // A list scrolls along its own axis only; for a grid the template's axis settings stay
            // as they are.
            if (style != eUIScrollViewStyle::grid) {
                s->horizontal = style == eUIScrollViewStyle::horizontal;
                s->vertical = style == eUIScrollViewStyle::vertical;
            }
        }
        return UIItem::Initialize();
    }

  private:
    template <class List>
    void addRows(const List& list, bool findExistObject, bool byContains) {
        Object* items = holder();
        if (!items) return;
        // Taken before any row is added, so new rows are not mistaken for existing children. With
        // 2 children and 5 elements, elements 0 and 1 are compared with the children and 2 to 4
        // get new rows.
        std::vector<Object*> children = items->children();
        for (std::size_t i = 0; i < std::size(list); ++i) {
            if (findExistObject && i < children.size()) {
                if (reusable(children[i]->name(), byContains)) AddItem(list[i], children[i], items);
                continue;
            }
            AddItem(list[i]);
        }
    }
    // Null when this item has no object or the holder no longer exists, so each caller checks the
    // result.
    Object* holder() const {
        Object* self = SelfObject();
        return self ? self->world().get(mItems) : nullptr;
    }
    template <class L>
    L* layoutOf() const {
        Object* items = holder();
        return items ? items->getComponent<L>() : nullptr;
    }
    ContentSizeFitter* fitter() const { return layoutOf<ContentSizeFitter>(); }
    void registerItem(const std::shared_ptr<T>& item) {
        // A zero size means that none was set, and the row keeps its own.
        if (mElementSize != glm::vec2(0)) item->SetSize(mElementSize);
        Object* o = item->SelfObject();
        // The key is the object's name at this moment; a later renaming does not move the entry. A
        // second row of the same name takes over the entry of the first.
        if (bUseKey && o)
            mItemMap[o->name()] = item;
        else
            mItemList.push_back(item);
    }
    static bool sameIgnoringCase(const std::string& a, const std::string& b) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    }
    // A child made for T: named after T's template, or that plus "(Clone)";
    // or, byContains, any name holding T's.
    bool reusable(const std::string& name, bool byContains) const {
        // For a T with the template name "UITextItem", both "uitextitem" and "UITextItem(Clone)"
        // match; "MyUITextItem2" matches only with byContains.
        std::string own = T().PrefabName();
        if (byContains) return lower(name).find(lower(own)) != std::string::npos;
        return sameIgnoringCase(name, own) || sameIgnoringCase(name, own + "(Clone)");
    }
    static std::string lower(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    ObjectId mItems;
    Ref<ScrollRect> mScrollRect;
    glm::vec2 mElementSize{0};
    std::vector<std::shared_ptr<T>> mItemList;
    std::map<std::string, std::shared_ptr<T>> mItemMap;
};

}  // namespace qv::game
