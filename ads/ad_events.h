// The main screen's ad event handler and the launch screen's consent flow.
#pragma once

#include "ads/ad_layer.h"
#include "platform/async_event.h"

namespace rafilon {

class OsServices;

// The main screen's handler, reached only while the reading screen is up.
void social(Ads ads, const AsyncEvent& event);
// The launch screen's consent flow, for every event that reaches it.
void Consent_social(Ads ads, OsServices& os, const AsyncEvent& event);

}  // namespace rafilon
