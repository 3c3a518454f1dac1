#include "state/product_database.h"

#include "platform/services.h"

namespace korvane {

namespace {
KeptDatabase& kept() {
    static KeptDatabase database(DatabaseAccess::Unchanging);
    return database;
}
} // namespace

Database& ProductDatabase() { return kept().at(DataFolder() / "KORVANE.db"); }

void CloseProductDatabase() { kept().close(); }

} // namespace korvane
