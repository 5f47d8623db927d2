/*
 * Copies a stack and shows it as a catalogue icon and a prefixed amount. Each widget is optional,
 * and the stack is stored whether or not it can be drawn.
 */
#include "ui/meta/item_stack_view.h"

#include "data/data_manager.h"
#include "data/item_data.h"
#include "platform/core/log.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

void ItemStackView::Show(const ItemStack& stack) {
    itemStack = stack;
    if (icon && DataManager::HasInstance()) {
        // An item missing from the catalogue leaves the previous icon in place while the amount
        // still changes.
        if (const ItemData* data = DataManager::Instance()->GetItemDataByID(stack.GetItemID()))
            icon->sprite = engine::SpriteLibrary::Get(data->Icon());
    }
    // The prefix "x" and an amount of 3 give "x3". The number always yields at least one
    // character, so SetText turns this call away only when txt_Amount is null.
    SetText(txt_Amount, txtBefor + std::to_string(stack.Amount()));
}

void ItemStackView::SetText(engine::Text* text, const std::string& content) {
    if (!text || content.empty()) {
        engine::Log::Debug("Fall: text or content == null");
        return;
    }
    text->text = content;
}

}  // namespace game
