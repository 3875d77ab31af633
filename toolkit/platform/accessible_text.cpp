// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text as assistive technologies move through it: by character, word and
// line, each character at its place on the screen.

#include "toolkit/platform/accessible_widgets.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace toolkit {
namespace {

// The text interface over a text that a subclass keeps, in the widget's own
// coordinates; places are handed on in the screen's pixels.
class TextAccessible : public ScreenAccessible,
                       public QAccessibleTextInterface {
public:
    using ScreenAccessible::ScreenAccessible;

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast picks the text base among several, as the bare pointer handed out carries no
        // type to adjust it by.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return ScreenAccessible::interface_cast(type);
    }

    QString text(int start, int end) const override
    {
        // The text is fetched once, so that both limits are measured against the string that is
        // cut.
        const QString all = Text();
        // A negative or too large end means the end of the text: 2 to -1 of "hello" gives "llo".
        if (end < 0 || end > all.size())
            end = int(all.size());
        // Bounded after the end is settled, so a start beyond the end gives an empty string, not a
        // negative length.
        start = qBound(0, start, end);
        return all.mid(start, end - start);
    }
    using ScreenAccessible::text;
    // Counts QString's UTF-16 units, as the offsets do: a character outside the basic plane counts
    // as two.
    int characterCount() const override { return int(Text().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *start, int *end) const override
    {
        // Characters, words and the other boundaries are left to Qt, which works them out from
        // text() and characterCount(). Lines are handled here because a subclass may wrap them.
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        // The offset just past the last character is allowed, since a caret can stand there and
        // still be on a line.
        return line(qBound(0, offset, characterCount()), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                             int *end) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        int lineStart = 0;
        int lineEnd = 0;
        line(qBound(0, offset, characterCount()), &lineStart, &lineEnd);
        // The first line has none before it: an empty range at the start of the text.
        if (lineStart == 0) {
            *start = *end = 0;
            return {};
        }
        return line(lineStart - 1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *start,
                            int *end) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        int lineStart = 0;
        int lineEnd = 0;
        // A line's end is the start of the next one: in "ab\ncd", offset 1 lies in 0 to 3, and
        // offset 3 leads to "cd".
        line(qBound(0, offset, characterCount()), &lineStart, &lineEnd);
        // At the last line the answer is an empty range at the end of the text.
        if (lineEnd >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        return line(lineEnd, start, end);
    }

    // A hidden text lies nowhere: a reader that reviews what shows by the
    // places of characters would read it otherwise.
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount() || !widget()->isVisible())
            return {};
        return ScreenRect(LocalCharacterRect(offset));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen pixels and is brought into the widget's coordinates before a
        // subclass sees it.
        return widget()->isVisible() ? LocalOffsetAt(LocalPoint(point)) : -1;
    }

    // No selection or caret of its own unless the subclass keeps one.
    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return m_cursor; }
    // Any position is accepted and brought into the text, the place after the last character
    // included.
    void setCursorPosition(int position) override { m_cursor = qBound(0, position, characterCount()); }

    void scrollToSubstring(int, int) override {}
    // The whole text is reported as one run without attributes, whatever the offset.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

protected:
    // The string that offsets index; counts, lines and places are all worked out from it, so a
    // subclass must use the same offsets throughout.
    virtual QString Text() const = 0;
    // The line that holds a character, its line feed included.
    virtual void LineBounds(int offset, int *start, int *end) const
    {
        // Looking back starts one before the offset, so a line feed belongs to the line it ends.
        // Offset 0 is set apart because -1 would tell lastIndexOf to search from the end of the
        // text. With no feed before, -1 + 1 gives 0.
        const QString all = Text();
        *start = offset == 0 ? 0 : int(all.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
        const qsizetype feed = all.indexOf(QLatin1Char('\n'), offset);
        *end = feed < 0 ? int(all.size()) : int(feed) + 1;
    }
    // Takes the offset of an existing character; characterRect() turns the others away before
    // calling.
    virtual QRect LocalCharacterRect(int offset) const = 0;
    // The character at a point, or -1 where none lies.
    virtual int LocalOffsetAt(QPoint point) const = 0;

private:
    // LineBounds is virtual, so the same steps serve lines split at line feeds and lines as they
    // wrap.
    QString line(int offset, int *start, int *end) const
    {
        LineBounds(offset, start, end);
        return text(*start, *end);
    }

    // A reading position for widgets without a caret of their own; the edit fields override both
    // accessors and leave it unused.
    int m_cursor = 0;
};

// A single-line edit field: its text as it shows (a password as dots), its
// caret and selection. Each character lies where the text runs from the
// caret, which Qt places.
class LineEditAccessible : public TextAccessible, public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit) : TextAccessible(edit, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return TextAccessible::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Text();
        return TextAccessible::text(kind);
    }
    using TextAccessible::text;
    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value)
            edit()->setText(text);
        else
            TextAccessible::setText(kind, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = TextAccessible::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        // Any echo mode but the normal one counts as a password, those that show nothing included.
        state.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // There is one selection at most, so any index but 0 gives the empty range.
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = *start + int(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // The field holds a single selection, so adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { edit()->deselect(); }
    // QLineEdit wants a length, not an end: 2 to 5 becomes 3 characters from 2.
    void setSelection(int, int start, int end) override { edit()->setSelection(start, end - start); }

    // Deleting puts nothing in place of a range and inserting replaces an empty range, so the
    // read-only check in replaceText() covers both.
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (edit()->isReadOnly())
            return;
        // Works on the real text, not on the dots that show. On "hello", replacing 1 to 3 with "u"
        // gives "hulo". Setting the whole text moves the caret to its end and clears the undo
        // history.
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

protected:
    // The text as displayed, so a password's characters are never handed out; in a mode that
    // echoes nothing it is empty.
    QString Text() const override { return edit()->displayText(); }
    QRect LocalCharacterRect(int offset) const override
    {
        const QString shown = Text();
        const QFontMetrics metrics = edit()->fontMetrics();
        // Qt centres its caret rectangle on the caret.
        const QRectF caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // The x where the text begins, found by going back from the caret by the width of what
        // stands before it. With the caret at 50 after four characters of 8 pixels, the text
        // begins at 18 and character 2 at 34. In a scrolled field the origin may lie left of the
        // widget.
        const qreal origin = caret.center().x() - metrics.horizontalAdvance(shown.left(edit()->cursorPosition()));
        const int left = int(origin + metrics.horizontalAdvance(shown.left(offset)));
        return QRect(left, caret.toRect().top(), metrics.horizontalAdvance(shown.mid(offset, 1)),
                     caret.toRect().height());
    }
    int LocalOffsetAt(QPoint point) const override
    {
        if (!edit()->rect().contains(point))
            return -1;
        // The first character whose right edge lies beyond the point is taken, so a point left of
        // the text gives the first one.
        for (int offset = 0; offset < characterCount(); ++offset) {
            const QRect box = LocalCharacterRect(offset);
            if (point.x() < box.left() + box.width())
                return offset;
        }
        // A point right of the text gives the last character; with no text this comes to -1, which
        // means none.
        return characterCount() - 1;
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
};

// A multi-line edit: lines as they wrap on the screen.
class PlainTextAccessible : public TextAccessible {
public:
    explicit PlainTextAccessible(QPlainTextEdit *edit) : TextAccessible(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Text();
        return TextAccessible::text(kind);
    }
    using TextAccessible::text;
    QAccessible::State state() const override
    {
        QAccessible::State state = TextAccessible::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    int cursorPosition() const override { return edit()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        // textCursor() returns a copy, so the move takes effect only when the cursor is set back.
        QTextCursor cursor = edit()->textCursor();
        // QTextCursor ignores a position outside the document, so the position is bounded first.
        cursor.setPosition(qBound(0, position, characterCount()));
        edit()->setTextCursor(cursor);
    }
    void selection(int index, int *start, int *end) const override
    {
        const QTextCursor cursor = edit()->textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override
    {
        QTextCursor cursor = edit()->textCursor();
        // Drops the selection but leaves the caret where it was.
        cursor.clearSelection();
        edit()->setTextCursor(cursor);
    }
    void setSelection(int, int start, int end) override
    {
        QTextCursor cursor = edit()->textCursor();
        // The first move carries the anchor along; the second keeps it and takes only the caret,
        // which ends up at the end given.
        cursor.setPosition(qBound(0, start, characterCount()));
        cursor.setPosition(qBound(0, end, characterCount()), QTextCursor::KeepAnchor);
        edit()->setTextCursor(cursor);
    }

protected:
    // Each paragraph break becomes one line feed and takes one position in the document, so
    // offsets here and QTextCursor positions are the same numbers.
    QString Text() const override { return edit()->toPlainText(); }
    void LineBounds(int offset, int *start, int *end) const override
    {
        // A layout counts from the start of its paragraph, so the block's position is taken off to
        // find the line and added again for the result. In a block at 10, a wrapped line at 6 of
        // length 5 spans 16 to 21.
        const QTextBlock block = edit()->document()->findBlock(offset);
        const QTextLayout *layout = block.layout();
        const QTextLine line =
            layout && layout->lineCount() > 0 ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
        // A paragraph that has no laid out lines is bounded by its line feeds instead.
        if (!line.isValid()) {
            TextAccessible::LineBounds(offset, start, end);
            return;
        }
        *start = block.position() + line.textStart();
        *end = *start + line.textLength();
        // The last line of a paragraph ends with its line feed.
        if (line.lineNumber() == layout->lineCount() - 1 && block.next().isValid())
            ++*end;
    }
    QRect LocalCharacterRect(int offset) const override
    {
        QTextCursor cursor(edit()->document());
        cursor.setPosition(offset);
        // The caret's place before the character, in the viewport's coordinates; the place after
        // it gives the width.
        const QRect here = edit()->cursorRect(cursor);
        cursor.setPosition(offset + 1);
        const QRect next = edit()->cursorRect(cursor);
        // Two carets at 20 and 28 on one line make the character 8 wide. At a wrap or a line feed
        // the next caret is on another line, and in right-to-left text it lies to the left, so the
        // font's width is used.
        const int width = next.top() == here.top() && next.left() > here.left()
                              ? next.left() - here.left()
                              : edit()->fontMetrics().horizontalAdvance(Text().mid(offset, 1));
        // Moves the rectangle from the viewport, which a frame or margins may set in, to the
        // edit's own coordinates.
        const QPoint viewport = edit()->viewport()->mapTo(edit(), QPoint());
        return QRect(here.topLeft() + viewport, QSize(width, here.height()));
    }
    int LocalOffsetAt(QPoint point) const override
    {
        if (!edit()->rect().contains(point))
            return -1;
        // Qt gives the nearest place between characters; the character is
        // the one whose box holds the point.
        const int position = edit()->cursorForPosition(edit()->viewport()->mapFrom(edit(), point)).position();
        // In the right half of character 4 the nearest place is 5, so the box of the character
        // before is tried first.
        if (position > 0 && LocalCharacterRect(position - 1).contains(point))
            return position - 1;
        return position;
    }

private:
    QPlainTextEdit *edit() const { return static_cast<QPlainTextEdit *>(widget()); }
};

// A picture's text (its description), line by line. A picture does not say
// where its words lie: its lines share the part of it that shows, top to
// bottom, each character an equal part of its line, so that a reader that
// reviews what shows meets every line, in order.
class PictureTextAccessible : public TextAccessible {
public:
    explicit PictureTextAccessible(QWidget *widget) : TextAccessible(widget, QAccessible::Graphic) {}

protected:
    QString Text() const override { return widget()->accessibleDescription(); }
    QRect LocalCharacterRect(int offset) const override
    {
        const QRect shown = shownPart();
        int start = 0;
        int end = 0;
        LineBounds(offset, &start, &end);
        const int lines = lineCount();
        const int index = lineIndex(start);
        const int top = shown.top() + index * shown.height() / lines;
        const int bottom = shown.top() + (index + 1) * shown.height() / lines;
        // The length includes the line feed, which thus gets a share of the width too.
        const int length = qMax(1, end - start);
        const int left = shown.left() + (offset - start) * shown.width() / length;
        const int right = shown.left() + (offset - start + 1) * shown.width() / length;
        // With more lines or characters than pixels a share may round to nothing; each still gets
        // one pixel.
        return QRect(left, top, qMax(1, right - left), qMax(1, bottom - top));
    }
    int LocalOffsetAt(QPoint point) const override
    {
        const QRect shown = shownPart();
        // An empty rectangle contains no point, so the divisions by height and width below cannot
        // be by zero.
        if (!shown.contains(point) || characterCount() == 0)
            return -1;
        const int index = (point.y() - shown.top()) * lineCount() / shown.height();
        int start = 0;
        int end = 0;
        LineBounds(0, &start, &end);
        // The end of a line is where the next begins, so each step moves on by one line.
        for (int line = 0; line < index; ++line)
            LineBounds(end, &start, &end);
        // With 10 characters across 200 pixels, a point 45 pixels in falls on character 2.
        return start + (point.x() - shown.left()) * qMax(1, end - start) / shown.width();
    }

private:
    QRect shownPart() const
    {
        // A hidden widget has an empty visible region; its whole rectangle is used then.
        const QRect shown = widget()->visibleRegion().boundingRect();
        return shown.isEmpty() ? widget()->rect() : shown;
    }
    // One more than the line feeds, so even an empty text has one line and the height can be
    // divided by it.
    int lineCount() const { return int(Text().count(QLatin1Char('\n'))) + 1; }
    int lineIndex(int start) const { return int(Text().left(start).count(QLatin1Char('\n'))); }
};

} // namespace

QAccessibleInterface *newLineEditAccessible(QLineEdit *edit)
{
    return new LineEditAccessible(edit);
}

QAccessibleInterface *newPlainTextAccessible(QPlainTextEdit *edit)
{
    return new PlainTextAccessible(edit);
}

QAccessibleInterface *newPictureTextAccessible(QWidget *widget)
{
    return new PictureTextAccessible(widget);
}

} // namespace toolkit
