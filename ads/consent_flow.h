// The launch screen's consent flow, for every event that reaches it.
#pragma once

#include "ads/ad_layer.h"
#include "platform/async_event.h"
#include "platform/os_services.h"

namespace rafilon {

void Consent_social(Ads ads, OsServices& os, const AsyncEvent& event);

}  // namespace rafilon
