#pragma once

#include <QString>

class Database;

// Fills an empty database with three demo groups, their members and a year of transactions.
// Does nothing when any account exists. The fixed demo logins are listed in README.md.
// Answers false when the database already held data.
bool seedDemoData(Database &db, const QString &filesDir);
