#pragma once
#include "platform/database.h"

namespace korvane {

// The product database of the data folder, which the program only reads: opened at its first use and
// kept open for the life of the program, so that no lookup pays for an opening. Each use outside a
// reading looks at the file first: one replaced or changed meanwhile is opened anew, and one that is
// missing or broken fails as an opening does, naming the file.
Database& ProductDatabase();

// One run's reading of the product database (the rep profile, a selection, a pricing): the file is looked
// at once, at its start, and every lookup of the run is made inside one read transaction.
class ProductDatabaseReading {
public:
    ProductDatabaseReading() : database_(ProductDatabase()), reading_(database_) {}
    Database& database() { return database_; }

private:
    Database& database_;
    Database::Reading reading_;
};

// Closes the product database; the next use opens it again. For a fresh start of the program's state.
void CloseProductDatabase();

} // namespace korvane
