#include "core/report/Framing.h"

#include <QtEndian>
#include <algorithm>

namespace Framing
{

QByteArray packet(qint32 command, const QByteArray &data)
{
    QByteArray p(headerBytes + data.size(), Qt::Uninitialized);
    qToBigEndian<qint32>(qint32(headerBytes + data.size()), p.data());
    qToBigEndian<qint32>(command, p.data() + 4);
    std::copy(data.cbegin(), data.cend(), p.begin() + headerBytes);
    return p;
}

void Reassembler::add(const QString &sender, const QByteArray &bytes)
{
    QByteArray &buffer = m_buffers[sender];
    buffer.append(bytes);
    m_fresh.insert(sender);
    // A declared length no packet can have: nothing after it can be framed.
    if (frontFrame(buffer).kind == Frame::Refused)
        buffer.clear();
    // What cannot be taken now is the start of one packet; it may not hold more than the
    // largest packet.
    if (buffer.size() > maxPacketBytes && frontFrame(buffer).kind != Frame::Whole)
        buffer.clear();
    if (buffer.isEmpty()) {
        m_buffers.remove(sender);
        m_fresh.erase(sender);
    }
}

std::optional<Message> Reassembler::take()
{
    for (;;) {
        if (m_round.empty()) {
            if (m_fresh.empty())
                return std::nullopt;
            m_round = m_fresh;
        }
        const QString sender = *m_round.begin();
        m_round.erase(m_round.begin());
        const auto buffer = m_buffers.find(sender);
        if (buffer == m_buffers.end()) {
            m_fresh.erase(sender);
            continue;
        }
        const Frame frame = frontFrame(*buffer);
        if (frame.kind == Frame::Whole)
            buffer->remove(0, frame.used); // from the front: no bytes are moved
        else if (frame.kind == Frame::Refused)
            buffer->clear();
        if (buffer->isEmpty())
            m_buffers.erase(buffer);
        if (frame.kind != Frame::Whole) {
            m_fresh.erase(sender); // nothing more until this sender's next datagram
            continue;
        }
        return Message{sender, frame.command, frame.data};
    }
}

qsizetype Reassembler::bufferedBytes(const QString &sender) const
{
    return m_buffers.value(sender).size();
}

qsizetype Reassembler::bufferedSenders() const
{
    return m_buffers.size();
}

Reassembler::Frame Reassembler::frontFrame(const QByteArray &buffer)
{
    Frame frame;
    if (buffer.size() < 4)
        return frame;
    const qint32 length = qFromBigEndian<qint32>(buffer.constData());
    if (length < headerBytes || length > maxPacketBytes) {
        frame.kind = Frame::Refused;
        return frame;
    }
    if (buffer.size() < length)
        return frame;
    frame.kind = Frame::Whole;
    frame.command = qFromBigEndian<qint32>(buffer.constData() + 4);
    frame.data = buffer.mid(headerBytes, length - headerBytes);
    frame.used = length;
    return frame;
}

} // namespace Framing
