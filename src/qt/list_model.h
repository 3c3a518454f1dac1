#pragma once
#include <QAbstractListModel>

#include <memory>
#include <string>
#include <vector>

namespace korvane {

// The entries of a form's list as the list views read them. The entries are the list's own, which never
// change under a view, held without a copy; each becomes the view's text only when a view asks for that row,
// so a list of many thousand names costs the views little more than the rows they draw. Lists that share
// their entries share one model: of() gives the model of the entries while any view still holds it.
class SharedListModel : public QAbstractListModel {
public:
    static std::shared_ptr<SharedListModel> of(std::shared_ptr<const std::vector<std::string>> items);

    explicit SharedListModel(std::shared_ptr<const std::vector<std::string>> items);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    const std::shared_ptr<const std::vector<std::string>>& items() const { return items_; }

private:
    std::shared_ptr<const std::vector<std::string>> items_;
};

} // namespace korvane
