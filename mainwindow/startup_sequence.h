#pragma once

struct Global;
class FrmMain;

// Everything the start does once the database is connected: the own tables, the
// company name, the window's load, the calendar strip, the search list and the
// dispatch view, all in one guard: a failing step is said once, the steps after it are
// not tried, and the window is shown as far as it was prepared.
// First it learns which Odoo release's tables the database has (into the shared
// state's `erp`). A database that lacks ERP tables or columns the program reads, or
// whose tables are of a release it does not read, is no Odoo database to plan for:
// that is said once, nothing is created in it, and the result is false.
bool prepareMainWindow(Global &global, FrmMain &window);
