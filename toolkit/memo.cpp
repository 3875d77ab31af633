// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/memo.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace toolkit {
namespace {

// Qt wraps a word wider than the line anywhere, but for each line it first
// measures the whole rest of the word to learn that it does not fit: a word
// of n characters costs about n²/2 glyph steps per line's width of them, and a
// pasted megabyte without a blank would freeze the window for minutes. Such
// a word is wrapped anywhere either way; while the note holds a run of more
// than this many characters without a line-break opportunity, it wraps
// anywhere from the start, which gives the run the same lines in linear time.
constexpr qsizetype LongRun = 1024;
constexpr int HoldsLongRun = 1; // a block's user state

bool hasLongRun(const QString &text)
{
    if (text.size() <= LongRun)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype previous = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at - previous > LongRun)
            return true;
        previous = at;
    }
    return false;
}

// Runs before the layout sees a change, so a paste is laid out once, in the
// mode that its text needs.
void followLongRuns(QPlainTextEdit *memo, QTextOption::WrapMode usual, int position, int added)
{
    QTextDocument *document = memo->document();
    const QTextBlock last = document->findBlock(position + added);
    for (QTextBlock block = document->findBlock(position); block.isValid(); block = block.next()) {
        block.setUserState(hasLongRun(block.text()) ? HoldsLongRun : 0);
        if (block == last)
            break;
    }
    bool any = false;
    for (QTextBlock block = document->begin(); block.isValid() && !any; block = block.next())
        any = block.userState() == HoldsLongRun;
    const QTextOption::WrapMode mode = any ? QTextOption::WrapAnywhere : usual;
    if (memo->wordWrapMode() != mode)
        memo->setWordWrapMode(mode);
}

class MemoWidget : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // Qt's plain-text export writes a no-break space as a space and a line
    // separator as a line feed; the clipboard gets the characters the note
    // holds instead, with a line feed only where one of its lines ends.
    QMimeData *createMimeDataFromSelection() const override
    {
        QString text = textCursor().selectedText();
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        auto *data = new QMimeData;
        data->setText(text);
        return data;
    }
};

} // namespace

TMemo::TMemo(TComponent *owner) : TCustomEdit(owner)
{
    auto *memo = new MemoWidget;
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    // Text runs close to the border, as in a native edit control.
    memo->document()->setDocumentMargin(2);
    QObject::connect(memo->document(), &QTextDocument::contentsChange, memo,
                     [memo, usual = memo->wordWrapMode()](int position, int, int added) {
                         followLongRuns(memo, usual, position, added);
                     });
    SetEditWidget(memo, memo->viewport());
}

QStringList TMemo::Lines() const
{
    return Caption().split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList &lines)
{
    SetCaption(lines.join(QLatin1Char('\n')));
}

} // namespace toolkit
