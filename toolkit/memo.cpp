#include "toolkit/memo.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace toolkit {

TMemo::TMemo(TComponent *owner) : TWinControl(owner)
{
    auto *memo = new QPlainTextEdit;
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    // Text runs close to the border, as in a native edit control.
    memo->document()->setDocumentMargin(2);
    SetHandle(memo);
    TrackMouse(memo);
    TrackMouse(memo->viewport());
    ApplyTabStop();
    SetColor(TColor::clWindow);
}

QStringList TMemo::Lines() const
{
    return Caption().split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList &lines)
{
    SetCaption(lines.join(QLatin1Char('\n')));
}

QString TMemo::Caption() const
{
    return static_cast<QPlainTextEdit *>(Handle())->toPlainText();
}

void TMemo::SetCaption(const QString &text)
{
    auto *memo = static_cast<QPlainTextEdit *>(Handle());
    if (memo->toPlainText() != text)
        memo->setPlainText(text);
}

void TMemo::ColorChanged()
{
    QPalette palette = Handle()->palette();
    palette.setColor(QPalette::Base, toQColor(Color()));
    Handle()->setPalette(palette);
}

} // namespace toolkit
