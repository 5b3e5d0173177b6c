#pragma once
#include <QList>
#include <QStringList>
#include <vector>

#include "common/core/ListRow.h"
#include "collection/PictureEntry.h"

// The rows of a list as the searches, the month list and the copy commands read them:
// row n (from 1) gives its texts, column 1 (the entry text) first, then the sub-items in
// column order. A row may hold fewer texts than the list has columns; what it does not
// hold is neither tested nor copied.
class SearchRows
{
public:
    virtual ~SearchRows() = default;
    virtual int count() const = 0;
    virtual const RowTexts &texts(int row) const = 0;

    // Column 1 of a row; empty when the row holds no text at all.
    QString entryText(int row) const;
};

// Over a window list's model without copying it: any model with count() and
// row(n).texts (the platform's ListViewModel).
template <class Model>
class ModelRows : public SearchRows
{
public:
    explicit ModelRows(const Model &model) : m_model(model) {}
    int count() const override { return m_model.count(); }
    const RowTexts &texts(int row) const override { return m_model.row(row).texts; }

private:
    const Model &m_model;
};

// Rows held here: built from picture entries (column "X" as "1" or "0") or given as texts.
class StringRows : public SearchRows
{
public:
    StringRows() = default;
    explicit StringRows(const QList<PictureEntry> &entries);
    explicit StringRows(const std::vector<QStringList> &rows);

    int count() const override { return int(m_rows.size()); }
    const RowTexts &texts(int row) const override { return m_rows[size_t(row - 1)]; }
    void append(const QStringList &texts) { m_rows.emplace_back(texts); }

    // The 31 texts of a picture entry in column order.
    static QStringList textsOf(const PictureEntry &entry);

private:
    std::vector<RowTexts> m_rows;
};
