#include "LazyStandardIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace {

// Asks the wrapped style for its picture the first time the picture is needed.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which,
                       const QStyleOption* option, const QWidget* widget)
        : m_style(const_cast<QStyle*>(style)), m_which(which),
          m_widget(const_cast<QWidget*>(widget)) {
        if (option)
            m_option = *option;
        m_hasOption = option != nullptr;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
    QString key() const override { return QStringLiteral("VarnelDeferredStandardIcon"); }

private:
    const QIcon& icon() {
        if (!m_made) {
            m_made = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which, m_hasOption ? &m_option : nullptr,
                                               m_widget.data());
        }
        return m_icon;
    }

    QPointer<QStyle> m_style; // only read from
    QStyle::StandardPixmap m_which;
    QPointer<QWidget> m_widget; // only read from
    QStyleOption m_option;
    bool m_hasOption = false;
    bool m_made = false;
    QIcon m_icon;
};

} // namespace

void LazyStandardIcons::install() {
    // Without a base the proxy makes a style of the application style's kind, so the look and
    // the palette handling stay those the platform chose.
    QApplication::setStyle(new LazyStandardIcons);
}

QIcon LazyStandardIcons::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // A plain option (the tool bars' overflow arrows get one for the layout direction) is kept
    // as a copy; a picture asked for with a richer option is made at once, since a copy would
    // lose what the richer option adds.
    if (option && option->type != QStyleOption::SO_Default)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, option, widget));
}
