#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QStringList>
#include <QWidget>

// A paint device that keeps the texts drawn on it and where they start, so a test can
// read what a widget paints: recorder.record(widget) renders the widget into it.
class TextRecorder : public QPaintDevice {
public:
    QStringList texts;
    QList<QPointF> positions;

    void record(QWidget& widget)
    {
        texts.clear();
        positions.clear();
        m_size = widget.size();
        widget.render(this);
    }

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        default:
            return 96;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(TextRecorder& owner) : QPaintEngine(AllFeatures), m_owner(owner) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            m_owner.texts << item.text();
            m_owner.positions << p;
        }
        Type type() const override { return User; }

    private:
        TextRecorder& m_owner;
    };

    QSize m_size;
    mutable Engine m_engine{*this};
};
