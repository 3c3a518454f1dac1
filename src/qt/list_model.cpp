#include "qt/list_model.h"

#include "qt/renderer_text.h"

#include <unordered_map>

namespace korvane {

std::shared_ptr<SharedListModel> SharedListModel::of(std::shared_ptr<const std::vector<std::string>> items) {
    // By the entries' identity: while a model lives it holds its entries, so no other list can be at the
    // same place meanwhile.
    static std::unordered_map<const void*, std::weak_ptr<SharedListModel>> models;
    if (auto found = models.find(items.get()); found != models.end())
        if (auto model = found->second.lock()) return model;
    std::erase_if(models, [](const auto& entry) { return entry.second.expired(); });
    auto model = std::make_shared<SharedListModel>(items);
    models[items.get()] = model;
    return model;
}

SharedListModel::SharedListModel(std::shared_ptr<const std::vector<std::string>> items)
    : items_(std::move(items)) {}

int SharedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_->size());
}

QVariant SharedListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return shown((*items_)[static_cast<std::size_t>(index.row())]);
}

} // namespace korvane
